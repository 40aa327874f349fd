# Fails when a ctest name holds a parameter's printed value (raw bytes, pointers: a new name at
# every build) or only the index GoogleTest gives a table without a name generator.
# Run as: cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P CheckTestNames.cmake
execute_process(COMMAND "${CTEST}" -N --test-dir "${BUILD_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${rc})")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(bad "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *Test +#[0-9]+: (.*)$")
    set(name "${CMAKE_MATCH_1}")
    if(name MATCHES "GetParam\\(\\) =" OR name MATCHES "/[0-9]+$")
      string(APPEND bad "  ${name}\n")
    endif()
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "Give these tables a name generator (INSTANTIATE_TEST_SUITE_P's 4th argument) "
                      "whose names are not plain numbers:\n${bad}")
endif()
