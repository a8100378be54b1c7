# kl_publish_headers(TARGET FOLDER) lets TARGET, and whoever links it, include "FOLDER/...".
#
# The source root is on nobody's include path. Each folder is reached through a directory that holds a link to it
# alone, so an include that points up or across the layers does not compile.
function(kl_publish_headers target folder)
    set(directory ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${directory})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${directory}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${directory})
    else()
        target_include_directories(${target} PUBLIC ${directory})
    endif()
endfunction()

# kl_add_layer(FOLDER [LIBRARY...]) makes the sources below FOLDER a static library that may use the given ones.
function(kl_add_layer folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${folder} STATIC ${sources})
    target_compile_definitions(${folder} PRIVATE ${KL_MODULE_WINDOWS})
    kl_publish_headers(${folder} ${folder})
    target_link_libraries(${folder} PUBLIC ${ARGN})
endfunction()

# kl_add_import_library(TARGET DEF) lets a module import the stdcall entries that DEF lists from a library that is not
# built here.
function(kl_add_import_library target def)
    set(archive ${PROJECT_BINARY_DIR}/lib${target}.a)
    add_custom_command(OUTPUT ${archive} DEPENDS ${def}
        COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${PROJECT_SOURCE_DIR}/${def} --output-lib ${archive})
    add_custom_target(${target}_archive DEPENDS ${archive})
    add_library(${target} INTERFACE)
    add_dependencies(${target} ${target}_archive)
    target_link_libraries(${target} INTERFACE ${archive})
endfunction()
