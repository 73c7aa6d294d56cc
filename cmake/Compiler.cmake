set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

add_compile_options(
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
    -Wno-missing-designated-field-initializers
    # libstdc++ 12 trips this itself, in std::stable_sort.
    -Wno-deprecated-declarations
    # One code model for programs and libraries alike, so that they share one precompiled header.
    -fPIC -fno-semantic-interposition
    # The same seed and touches must give the same game on every processor.
    -ffp-contract=off
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld-19)

if(TUPPENCE_SANITIZERS)
    add_compile_options(-fsanitize=${TUPPENCE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TUPPENCE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
