find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library IN ITEMS
        bullet cpp-httplib egl freetype2 glesv2 harfbuzz icu-i18n icu-uc libcrypto libcurl liblzma liburiparser sdl2 sqlite3 stb)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

add_library(box2d::box2d INTERFACE IMPORTED)
target_link_libraries(box2d::box2d INTERFACE -lbox2d)

add_library(Recast::Recast INTERFACE IMPORTED)
target_include_directories(Recast::Recast INTERFACE /usr/include/recastnavigation)
target_link_libraries(Recast::Recast INTERFACE -lRecast -lDetour)
