find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library IN ITEMS
        bullet cpp-httplib egl freetype2 glesv2 harfbuzz icu-i18n imgui icu-uc libcrypto libcurl liblzma liburiparser sdl2 sqlite3 stb)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

add_library(box2d::box2d INTERFACE IMPORTED)
target_link_libraries(box2d::box2d INTERFACE -lbox2d)

add_library(Recast::Recast INTERFACE IMPORTED)
target_include_directories(Recast::Recast INTERFACE /usr/include/recastnavigation)
target_link_libraries(Recast::Recast INTERFACE -lRecast -lDetour)

# The debug panel draws with the packaged GL backend of Dear ImGui, built here for OpenGL ES 3: the prebuilt one in the
# library is for desktop GL.
find_file(IMGUI_OPENGL3_BACKEND imgui_impl_opengl3.cpp PATHS /usr/share/doc/libimgui-dev/examples/backends
          NO_DEFAULT_PATH REQUIRED)
add_library(ImGuiGles3 OBJECT ${IMGUI_OPENGL3_BACKEND})
target_compile_definitions(ImGuiGles3 PRIVATE IMGUI_IMPL_OPENGL_ES3)
target_compile_options(ImGuiGles3 PRIVATE -w)
target_include_directories(ImGuiGles3 PUBLIC /usr/include/imgui/backends)
target_link_libraries(ImGuiGles3 PUBLIC PkgConfig::imgui PkgConfig::glesv2)
set_target_properties(ImGuiGles3 PROPERTIES POSITION_INDEPENDENT_CODE ON)
