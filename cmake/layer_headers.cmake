# A layer's library publishes one folder of headers and nothing beside it:
# the folder is reached through a link under a root of its own in the build
# tree, by the path its includes name (`text/number_text.h`,
# `writers/svg/svg_writer.h`). Whatever links the library sees that folder,
# and the folders of the layers under it; an include of any other layer's
# header fails to compile.
#
#   kiris_layer_headers(target folder [include_path])
#
# include_path defaults to the folder's own name.
function(kiris_layer_headers target folder)
  if(ARGC GREATER 2)
    set(include_path ${ARGV2})
  else()
    get_filename_component(include_path ${folder} NAME)
  endif()
  string(REPLACE "/" "-" root_name ${include_path})
  set(root ${PROJECT_BINARY_DIR}/layers/${root_name})
  get_filename_component(link_parent ${root}/${include_path} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${folder} ${root}/${include_path} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
