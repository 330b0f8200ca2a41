# Writes the bytes of a file as a C++ source, so that the library carries its own copy.
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DHEADER=Impl/Name.h -DFUNCTION=name -P EmbedFile.cmake
# The source defines `Tamo::ImageBytes FUNCTION()`, declared in HEADER.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes to a line keep the source readable in a diff or a debugger.
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT} when the library is built; edit that file instead.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace Tamo {\n\n"
  "namespace {\n\n"
  "const std::uint8_t BYTES_[] = {\n    ${bytes}\n};\n\n"
  "}\n\n"
  "ImageBytes ${FUNCTION}() { return {BYTES_, sizeof BYTES_}; }\n\n"
  "}\n")
