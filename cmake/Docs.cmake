# The docs target: the API reference of the public headers, written by Doxygen under the
# build directory. Left out of the default build.
find_package(Doxygen QUIET)
if(DOXYGEN_FOUND)
  set(TAMO_DOCS_DIR ${PROJECT_BINARY_DIR}/docs)
  list(JOIN TAMO_PUBLIC_HEADERS " " TAMO_DOCS_INPUT)
  configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
  add_custom_target(docs
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAMO_DOCS_DIR}
    COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
    DEPENDS ${TAMO_PUBLIC_HEADERS} ${PROJECT_BINARY_DIR}/Doxyfile
    COMMENT "Writing the API reference to ${TAMO_DOCS_DIR}/html"
    VERBATIM)
endif()
