# One layer of the program: a static library built from the sources listed in its
# folder, which sees its own headers and those of the layers it links, and no others.
#
# Headers are included by folder ("board/Board.h"). Each layer publishes an include
# root of its own holding a single link named after its folder, so an include of a
# layer that is not linked (a higher one) fails to compile instead of slipping
# through a shared "src" root.
function(perolanth_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;LINKS" ${ARGN})
  set(target perolanth_${name})
  add_library(${target} STATIC ${LAYER_SOURCES})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
endfunction()
