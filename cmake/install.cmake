# What `cmake --install` hands to a host's programmer.

# entry/KLBackup.h and all that it includes.
set(headers
    entry/KLBackup.h
    foundation/array.h
    foundation/records/boundary.h
    foundation/records/database_object.h
    foundation/records/file_record.h
    foundation/system_time.h
    host/callback.h
    host/records.h)

# host_headers lets a target include these and no others, as a host would.
set(linked_headers ${PROJECT_BINARY_DIR}/include/host_headers)
add_library(host_headers INTERFACE)
target_include_directories(host_headers INTERFACE ${linked_headers})

foreach(header IN LISTS headers)
    cmake_path(GET header PARENT_PATH folder)
    install(FILES ${header} DESTINATION include/${folder})
    file(MAKE_DIRECTORY ${linked_headers}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${linked_headers}/${header} SYMBOLIC)
endforeach()

# The build's own DLL keeps its symbols; the installed one is stripped with or without --strip.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS KLBackup DESTINATION bin)
install(FILES resources/KLBackup.xml DESTINATION bin)
