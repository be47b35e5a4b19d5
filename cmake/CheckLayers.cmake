# Keeps the layers of the game apart, on every build:
#   src/runtime knows nothing of the art or the game;
#   src/art uses the runtime only;
#   inside the runtime, the core stands alone, and the drawing model, the display
#   tree and the library never reach for the renderer.
# Run as `cmake -DSOURCE_DIR=<folder holding src> -P CheckLayers.cmake`; fails,
# naming every offending file and line, when a quoted include crosses a layer.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

set(found 0)

# check(<folder under src> <regex an include must match> <what the folder may use>)
function(check folder allowed rule)
  file(GLOB_RECURSE files "${SOURCE_DIR}/src/${folder}/*.h" "${SOURCE_DIR}/src/${folder}/*.cpp")
  foreach(path ${files})
    file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    if(NOT lines)
      continue()
    endif()
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      if(NOT target MATCHES "${allowed}")
        # The line number: newlines before the first place the line appears.
        file(READ "${path}" text)
        string(FIND "${text}" "${line}" at)
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks number)
        math(EXPR number "${number} + 1")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
        message(SEND_ERROR "${shown}:${number}: includes \"${target}\"; ${rule}")
        set(found 1 PARENT_SCOPE)
      endif()
    endforeach()
  endforeach()
endfunction()

check(runtime "^runtime/" "the runtime knows no art and no game")
check(art "^(runtime|art)/" "the art uses the runtime only")
check(runtime/core "^runtime/core/" "the runtime's core stands on nothing else")
foreach(model graphics display library)
  check(runtime/${model} "^runtime/(core|graphics|display|events|anim|library)/"
    "the ${model} part of the runtime does not depend on the renderer or the platform")
endforeach()

if(found)
  message(FATAL_ERROR "Layer check failed: an include above crosses the layers of the game.")
endif()
