# A layer's library publishes one folder of headers and nothing beside it:
# the folder is reached through a link of the same name in a root of its own
# under the build tree. Whatever links the library sees that folder, and the
# folders of the layers under it; an include of any other layer's header
# fails to compile.
function(kiris_layer_headers target folder)
  get_filename_component(name ${folder} NAME)
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
