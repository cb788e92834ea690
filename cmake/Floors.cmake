# Each floor compiles against a folder of links to just the folders it may include,
# so an include across a forbidden boundary fails to build.
function(recess_floor_includes out_var floor)
  set(dir ${CMAKE_BINARY_DIR}/include/${floor})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_SOURCE_DIR}/src/${folder} AND NOT EXISTS ${dir}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(${out_var} ${dir} PARENT_SCOPE)
endfunction()
