# The standard and library headers that nearly every file uses, compiled once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm Boost::headers Threads::Threads)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <optional> <random> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <vector>
  <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_layer(<name> FOLDERS <folder>... [EXCLUDE <regex>] [USES <target>...] [PRIVATE <library>...])
#
# A layer's folders are reachable only through a link in the build tree that the layer hands to its
# users, so including a header of a layer that is not among USES does not compile. Layers are object
# libraries because components register themselves and nothing else may refer to them.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "EXCLUDE" "FOLDERS;USES;PRIVATE" ${ARGN})
  set(links ${CMAKE_BINARY_DIR}/layers/${name})
  foreach(folder IN LISTS LAYER_FOLDERS)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${links}/${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${links}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
  endif()
  if(NOT sources)
    # A layer of headers only, until its first source file arrives.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${links})
    target_link_libraries(${name} INTERFACE ${LAYER_USES})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${links})
  # The precompiled header's flags and defines, so that it is usable here.
  target_link_libraries(${name} PUBLIC ${LAYER_USES} fmt::fmt glm::glm Boost::headers Threads::Threads
    PRIVATE ${LAYER_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
