file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(Precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(Precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
target_link_libraries(Precompiled PRIVATE fmt::fmt)

add_custom_target(lint)

# Gives a target .cpp files, and has the lint target read them. A folder stands for all below it but a Main.cpp.
# A file is linted again only when it had to be compiled again.
function(tuppence_sources target)
    foreach(path IN LISTS ARGN)
        set(sources ${path})
        if(NOT path MATCHES "[.]cpp$")
            file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${path}/*.cpp)
            list(FILTER sources EXCLUDE REGEX "/Main[.]cpp$")
        endif()
        target_sources(${target} PRIVATE ${sources})
        foreach(source IN LISTS sources)
            set(object ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/${source}.o)
            add_custom_command(
                OUTPUT ${object}.linted
                COMMAND clang-tidy-19 --quiet --extra-arg=-fno-caret-diagnostics -p ${PROJECT_BINARY_DIR}
                        ${CMAKE_CURRENT_SOURCE_DIR}/${source}
                COMMAND ${CMAKE_COMMAND} -E touch ${object}.linted
                DEPENDS ${object} ${PROJECT_SOURCE_DIR}/.clang-tidy
                COMMENT "Linting ${source}")
            list(APPEND stamps ${object}.linted)
        endforeach()
    endforeach()
    add_custom_target(lint-${target} DEPENDS ${stamps})
    add_dependencies(lint lint-${target})
    target_precompile_headers(${target} REUSE_FROM Precompiled)
endfunction()

# tuppence_layer(<name> <library kind> [FOLDERS <folders of src/; default: name>] [USES <lower layers>])
#
# src/ is on nobody's include path. A layer publishes a directory that holds links to its own folders and
# nothing else, so an include against the order of the layers finds no file.
function(tuppence_layer name kind)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "FOLDERS;USES")
    if(NOT layer_FOLDERS)
        set(layer_FOLDERS ${name})
    endif()

    set(published ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${published})
    foreach(folder IN LISTS layer_FOLDERS)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${published}/${folder} SYMBOLIC)
    endforeach()

    add_library(${name} ${kind})
    tuppence_sources(${name} ${layer_FOLDERS})
    target_include_directories(${name} PUBLIC ${published})
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
