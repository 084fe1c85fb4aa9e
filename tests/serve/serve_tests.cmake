# The web interface (halvenor --serve) over the loopback: pages and downloads
# against the batch job, refusals, hostile requests, parallel requests and
# the end on a signal (Python's standard library as the client).
add_test(NAME serve.http COMMAND ${HALVENOR_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/serve/serve_test.py
  $<TARGET_FILE:halvenor>)
set_tests_properties(serve.http PROPERTIES TIMEOUT 300 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

# Under load and attack: slow and idle clients, the limits per address and
# the head deadline, pipelining, a GET with a body, hostile parameters.
if(HALVENOR_SANITIZE)
  set(HALVENOR_ATTACK_FLAGS --sanitized)
endif()
add_test(NAME serve.attack COMMAND ${HALVENOR_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/serve/attack_test.py
  $<TARGET_FILE:halvenor> ${HALVENOR_ATTACK_FLAGS})
set_tests_properties(serve.attack PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)

# Hostile help files: the server starts at once and the help stays small.
add_test(NAME serve.hostile_legend COMMAND ${HALVENOR_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/serve/hostile_legend_test.py
  $<TARGET_FILE:halvenor>)
set_tests_properties(serve.hostile_legend PROPERTIES TIMEOUT 120)

# The HTTP library and its TLS only in the server's process; the date
# library only with a zone (and, where the program carries its C++
# runtime, no shared one without a zone).
if(HALVENOR_STATIC_RUNTIME)
  set(HALVENOR_RUNTIME_KIND static)
else()
  set(HALVENOR_RUNTIME_KIND shared)
endif()
add_test(NAME serve.mapped_libraries COMMAND ${HALVENOR_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/serve/mapped_libraries_test.py
  $<TARGET_FILE:halvenor> ${HALVENOR_RUNTIME_KIND})
