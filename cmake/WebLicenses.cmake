# The licence texts of everything a page may carry, and the index by which tamo-pack --web
# chooses those of one page, from what its module links (TARGET.linked) and what its
# TARGET.data packs. Each text is named after what it covers, as in a desktop download:
# Debian's copyright file of each source package compiled here, libunibreak's own licence
# (only its upstream tarball is unpacked), Emscripten's copyright file, which covers the
# runtime of every page (its JavaScript libraries, musl, libc++ and compiler-rt), and the
# default fonts' packages' copyright files.
set(TAMO_WEB_LICENSES_DIR ${PROJECT_BINARY_DIR}/licenses)
set(TAMO_WEB_LICENSE_TEXTS
  "tamo.txt|${PROJECT_SOURCE_DIR}/LICENSE"
  "tamo-font-OFL.txt|${PROJECT_SOURCE_DIR}/data/OFL.txt"
  "zlib.txt|${TAMO_ZLIB_SOURCE_DIR}/debian/copyright"
  "libpng1.6.txt|${TAMO_LIBPNG_SOURCE_DIR}/debian/copyright"
  "freetype.txt|${TAMO_FREETYPE_SOURCE_DIR}/debian/copyright"
  "harfbuzz.txt|${TAMO_HARFBUZZ_SOURCE_DIR}/debian/copyright"
  "libunibreak.txt|${TAMO_UNIBREAK_SOURCE_DIR}/LICENCE"
  "emscripten.txt|/usr/share/doc/emscripten/copyright")
foreach(package ${TAMO_WEB_DEFAULT_FONT_PACKAGES})
  list(APPEND TAMO_WEB_LICENSE_TEXTS "${package}.txt|/usr/share/doc/${package}/copyright")
endforeach()
foreach(entry ${TAMO_WEB_LICENSE_TEXTS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 text)
  configure_file(${text} ${TAMO_WEB_LICENSES_DIR}/${name} COPYONLY)
endforeach()

# One line a rule: "always TEXT...", the texts of every page; "linked ARCHIVE TEXT...", of a
# page whose module links a member of ARCHIVE; "packed PATH TEXT...", of a page whose data
# holds the file PATH. Tamo's own licence covers its font engine and its built-in text.
set(index "always emscripten.txt\n")
foreach(rule "tamo|tamo.txt tamo-font-OFL.txt" "tamo_web_font_engine|tamo.txt" "tamo_web_built_in_text|tamo.txt"
    "tamo_web_zlib|zlib.txt" "tamo_web_png|libpng1.6.txt" "tamo_web_freetype|freetype.txt"
    "tamo_web_harfbuzz|harfbuzz.txt" "tamo_web_unibreak|libunibreak.txt")
  string(REPLACE "|" ";" fields "${rule}")
  list(GET fields 0 archive)
  list(GET fields 1 texts)
  string(APPEND index "linked $<TARGET_FILE_NAME:${archive}> ${texts}\n")
endforeach()
foreach(font package IN ZIP_LISTS TAMO_WEB_DEFAULT_FONTS TAMO_WEB_DEFAULT_FONT_PACKAGES)
  string(APPEND index "packed ${font} ${package}.txt\n")
endforeach()
file(GENERATE OUTPUT ${TAMO_WEB_LICENSES_DIR}/index CONTENT "${index}")
