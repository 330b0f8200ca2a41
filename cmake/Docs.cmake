# The documentation: the guide, the examples, and the API reference of the public headers,
# which Doxygen writes under the build directory as part of the build (the docs target alone
# writes it again). All three are installed together, in the Documentation component that
# becomes libtamo-doc, and only where Doxygen is found: a libtamo-doc without its reference
# would be another package under the same name and version. Doxygen is left out of the
# library's own build dependencies, since it brings in clang's libraries.
set(TAMO_DOCUMENTATION_PACKAGE libtamo-doc)
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  message(STATUS "Doxygen not found: no API reference, and no documentation installed or packaged")
  return()
endif()

set(TAMO_DOCS_DIR ${PROJECT_BINARY_DIR}/docs)
set(TAMO_REFERENCE_INDEX ${TAMO_DOCS_DIR}/html/index.html)
list(JOIN TAMO_PUBLIC_HEADERS " " TAMO_DOCS_INPUT)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
# Written afresh, so that the page of a header that is gone is not installed with the rest.
add_custom_command(OUTPUT ${TAMO_REFERENCE_INDEX}
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${TAMO_DOCS_DIR}/html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAMO_DOCS_DIR}
  COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
  DEPENDS ${TAMO_PUBLIC_HEADERS} ${PROJECT_BINARY_DIR}/Doxyfile
  COMMENT "Writing the API reference to ${TAMO_DOCS_DIR}/html"
  VERBATIM)
add_custom_target(docs ALL DEPENDS ${TAMO_REFERENCE_INDEX})

# Laid out so that the guide's links into ../examples/ hold, and the audio example finds
# Tamo's sounds at ../../data/audio/ as it does in the tree.
set(TAMO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${TAMO_DOCUMENTATION_PACKAGE})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${TAMO_INSTALL_DOCDIR}/guide
  COMPONENT Documentation PATTERN Doxyfile.in EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${TAMO_INSTALL_DOCDIR}/examples
  COMPONENT Documentation)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/audio DESTINATION ${TAMO_INSTALL_DOCDIR}/data
  COMPONENT Documentation)
install(DIRECTORY ${TAMO_DOCS_DIR}/html/ DESTINATION ${TAMO_INSTALL_DOCDIR}/reference
  COMPONENT Documentation)
