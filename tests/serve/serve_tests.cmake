# The web interface (halvenor --serve) over the loopback: pages and downloads
# against the batch job, refusals, hostile requests, parallel requests and
# the end on a signal (Python's standard library as the client).
add_test(NAME serve.http COMMAND ${HALVENOR_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/serve/serve_test.py
  $<TARGET_FILE:halvenor>)
set_tests_properties(serve.http PROPERTIES TIMEOUT 300 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
