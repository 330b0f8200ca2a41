# The library's sources, room by room (CONTRIBUTING.md's Layout names the rooms), written out
# rather than globbed, so that a new source is a visible change here.
#
# A room names its SOURCES, the same on every platform, and its TWINS: a contract, stated by
# a header of the room, that each platform keeps in a file of its own. Twin Name is Name.cpp
# on the desktop, NameWeb.cpp on the web and NameWindows.cpp on Windows, each
# beside the others. What the twins of some platforms share lives once beside them, in a
# file that the room names as SHARED NAME=PLATFORM,PLATFORM..., built for those platforms
# alone. The TWINS are a port's checklist: each name is a file that a new platform
# provides, and the comment above it names the header and says the contract in a line. The
# sources beside them take POSIX's files (open, fstat, rename, access), which Emscripten
# provides as Linux does.
#
# The sources go into three parts:
# - TAMO_LIBRARY, the library itself;
# - TAMO_FONT_ENGINE, text in fonts (FreeType, HarfBuzz, libunibreak's line breaks, and each
#   platform's catalogue of fonts), which the desktop's library holds and a web page links when it
#   draws text (cmake/Web.cmake);
# - TAMO_BUILT_IN_TEXT, text in the built-in font alone, which a web page links instead of the
#   font engine: its files keep the font engine's contracts (FontFace.h, FontLibrary.h,
#   Graphemes.h, LineBreaks.h and Shaper.h) with no font ever loaded.
# Each part's files for the platform being built are in TAMO_<PART>_FILES.

# tamo_sources(PART DIRECTORY [SOURCES FILE...] [TWINS NAME...] [SHARED NAME=PLATFORM,...])
# Adds a room's files, under DIRECTORY, to PART.
function(tamo_sources part directory)
  cmake_parse_arguments(PARSE_ARGV 2 ROOM "" "" "SOURCES;TWINS;SHARED")
  list(TRANSFORM ROOM_SOURCES PREPEND ${directory}/)
  list(TRANSFORM ROOM_TWINS PREPEND ${directory}/)
  list(TRANSFORM ROOM_SHARED PREPEND ${directory}/)
  set(${part}_SOURCES ${${part}_SOURCES} ${ROOM_SOURCES} PARENT_SCOPE)
  set(${part}_TWINS ${${part}_TWINS} ${ROOM_TWINS} PARENT_SCOPE)
  set(${part}_SHARED ${${part}_SHARED} ${ROOM_SHARED} PARENT_SCOPE)
endfunction()

tamo_sources(TAMO_LIBRARY Tamo
  SOURCES ShowError.cpp System.cpp Task.cpp Version.cpp)

# The implementation classes, which work on the rooms below.
tamo_sources(TAMO_LIBRARY Tamo/Impl
  SOURCES AudioMgrImpl.cpp ConfigScreens.cpp GraphicMgrImpl.cpp InputMgrImpl.cpp MusicMgrImpl.cpp Polygon.cpp
    SoundMgrImpl.cpp SystemImpl.cpp TaskMgrImpl.cpp)

tamo_sources(TAMO_LIBRARY Tamo/Impl/Audio
  SOURCES Music.cpp SilentAudio.cpp Sound.cpp Voices.cpp WaveCheck.cpp
  TWINS
    # ChunkPlayback.h: a chunk played once on a free channel at a volume, and how SDL converts
    # samples for the device that the mixer opened.
    ChunkPlayback
    # EffectCheck.h: why an effect in a format other than WAVE must not be decoded whole.
    EffectCheck
    # MusicFades.h: a piece started with a fade from a position within it.
    MusicFades)

tamo_sources(TAMO_LIBRARY Tamo/Impl/Base
  SOURCES ClampToUnit.cpp FormatString.cpp IntegerPart.cpp LoadReport.cpp ParseInt.cpp Precondition.cpp
    PrintableText.cpp RunReport.cpp
  TWINS
    # Cp932.h: the UTF-8 of the library's messages, written in CP932.
    Cp932
    # Environment.h: a variable of the process's environment set, removed, or set unless the
    # user has.
    Environment
    # ErrorOutput.h: a line of the library's reports written where the game's programmer reads
    # it.
    ErrorOutput
    # Sdl2Library.h: SDL2's own functions, found in the SDL2 that sdl12-compat runs on.
    Sdl2Library
    # PathChecks.h: a directory where files may be made, and two names of one file.
    PathChecks
    # RegularFile.h: a regular file opened for reading in binary, with no wait on the way,
    # and what tells it from any other file.
    RegularFile
    # WrittenFiles.h: files written in binary, never through a link at their name, and put in
    # place of what has the name only when whole.
    WrittenFiles
    # Storage.h: whether an address lies on the stack or in static storage, which no delete
    # may free.
    Storage)

tamo_sources(TAMO_LIBRARY Tamo/Impl/Graphics
  SOURCES DrawingBatch.cpp DrawingState.cpp GlDrawing.cpp KeptQuads.cpp PixelRectangle.cpp PngImage.cpp PngWriter.cpp
    RenderTarget.cpp Screenshot.cpp
    SpriteBatches.cpp SpriteCorners.cpp Texture.cpp
  TWINS
    # FramePacer.h: a frame ended at its budget with at least one sleep, a sleep, and the swap
    # at the display's refresh asked for or not.
    FramePacer
    # GlFunctions.h: the OpenGL functions beyond 1.1 that the desktop's drawing calls.
    GlFunctions
    # GlPath.h: the GL calls whose form the platform's OpenGL 1 draws correctly and at once
    # (wraps, texture formats, coverage textures, saved enables, strips, the blend state, the
    # screen's transform, pixels read back).
    GlPath
    # MessageBox.h: a text shown to the player under a caption.
    MessageBox
    # VideoMode.h: the window's mode set, whether this frame switches between window and full
    # screen, and the window taken off the screen and put back.
    VideoMode)

tamo_sources(TAMO_LIBRARY Tamo/Impl/Input
  SOURCES InputNames.cpp PadNumbers.cpp TypedText.cpp
  TWINS
    # Cursor.h: a blank cursor, the current one, one shown, one released.
    Cursor
    # KeyTable.h: the inputs of the keys held down now marked.
    KeyTable
    # GamePads.h: up to eight pads in the standard layout, plugged in and out, sampled each frame.
    GamePads
    # Pads.h: whether the pads are to be opened again before this frame reads them.
    Pads
    # TextInput.h: each typed text, the text being composed and the key repeat's firings given
    # to a receiver while the watch lives; text input on and off, its area and the clipboard.
    TextInput)

tamo_sources(TAMO_LIBRARY Tamo/Impl/Replay
  SOURCES InputRecorder.cpp InputRecording.cpp RunOptions.cpp)

tamo_sources(TAMO_LIBRARY Tamo/Impl/Text
  SOURCES FontBytes.cpp GlyphAtlas.cpp LayoutCache.cpp TextRenderer.cpp Utf8.cpp)

tamo_sources(TAMO_LIBRARY Tamo/Settings
  SOURCES IniFileA.cpp Settings.cpp SettingsText.cpp
  TWINS
    # AtomicFile.h: a file's content replaced whole or not at all, through a link to what it
    # names, and never over a file the player may not write.
    AtomicFile
    # KeepSettings.h: called after a manager changed a setting, so that the settings outlive a
    # program that ends without unloading the library.
    KeepSettings)

# Both text parts lay out their lines alike.
set(text_lines ShaperLines.cpp)
tamo_sources(TAMO_FONT_ENGINE Tamo/Impl/Text
  SOURCES FontFace.cpp FontFamilies.cpp FontLibrary.cpp Graphemes.cpp LineBreaks.cpp Shaper.cpp ${text_lines}
  TWINS
    # FontLibrary.h (FontLibrary::Catalogue): fonts found by pattern, and a face that has a
    # glyph for a character that a font lacks; without fontconfig, FontFileCatalogue.h's files.
    FontCatalogue
  SHARED
    # FontFileCatalogue.h: the catalogue of a list of font files, for the platforms without
    # fontconfig.
    FontFileCatalogue=Web,Windows)

tamo_sources(TAMO_BUILT_IN_TEXT Tamo/Impl/Text
  SOURCES FontFaceBuiltInOnly.cpp FontLibraryBuiltInOnly.cpp GraphemesBuiltInOnly.cpp LineBreaksBuiltInOnly.cpp
    ShaperBuiltInOnly.cpp
    ${text_lines})

# The platforms, each with the suffix of its twins' files (the desktop's have none); a new
# platform is one more here, and its case below.
set(TAMO_PLATFORMS Desktop Web Windows)
set(TAMO_TWIN_SUFFIX_Desktop "")
set(TAMO_TWIN_SUFFIX_Web Web)
set(TAMO_TWIN_SUFFIX_Windows Windows)
if(EMSCRIPTEN)
  set(TAMO_PLATFORM Web)
elseif(WIN32)
  set(TAMO_PLATFORM Windows)
else()
  set(TAMO_PLATFORM Desktop)
endif()

# A platform whose twin of a contract would be another platform's file as it is takes that
# file instead, named here as NAME=PLATFORM: Windows takes the desktop's where SDL and OpenGL
# work there as on Linux, and the desktop's mixer and effect checks, its mixer being built from
# the same SDL_mixer with the same decoders; the web takes the desktop's iconv, environment and
# files.
set(TAMO_TWINS_TAKEN_Windows ChunkPlayback=Desktop EffectCheck=Desktop MusicFades=Desktop FramePacer=Desktop
  VideoMode=Desktop Cursor=Desktop KeyTable=Desktop Pads=Desktop KeepSettings=Desktop GlPath=Desktop
  MessageBox=Desktop TextInput=Desktop GamePads=Desktop)
set(TAMO_TWINS_TAKEN_Web Cp932=Desktop Environment=Desktop ErrorOutput=Desktop RegularFile=Desktop WrittenFiles=Desktop AtomicFile=Desktop
  Sdl2Library=Desktop GlFunctions=Desktop PathChecks=Desktop)

# tamo_part_files(VARIABLE PART PLATFORM)
# The files of PART that PLATFORM builds, relative to the source tree: its sources, its
# twins' files of PLATFORM, or of the platform it takes each from, and the files that its twins
# share with other platforms'.
function(tamo_part_files variable part platform)
  set(files ${${part}_SOURCES})
  foreach(shared ${${part}_SHARED})
    string(REGEX MATCH "^([^=]+)=(.+)$" matched ${shared})
    string(REPLACE "," ";" sharers ${CMAKE_MATCH_2})
    if(platform IN_LIST sharers)
      list(APPEND files ${CMAKE_MATCH_1}.cpp)
    endif()
  endforeach()
  foreach(twin ${${part}_TWINS})
    get_filename_component(name ${twin} NAME)
    set(from ${platform})
    foreach(taken ${TAMO_TWINS_TAKEN_${platform}})
      if(taken MATCHES "^${name}=(.+)$")
        set(from ${CMAKE_MATCH_1})
      endif()
    endforeach()
    list(APPEND files ${twin}${TAMO_TWIN_SUFFIX_${from}}.cpp)
  endforeach()
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

set(parts TAMO_LIBRARY TAMO_FONT_ENGINE TAMO_BUILT_IN_TEXT)
foreach(part ${parts})
  tamo_part_files(${part}_FILES ${part} ${TAMO_PLATFORM})
  list(TRANSFORM ${part}_FILES PREPEND ${PROJECT_SOURCE_DIR}/)
endforeach()

# Every file of every platform, which tests/base/check-rooms.sh compares with the files
# under Tamo/: a source in no list would be built by none.
set(listed "")
foreach(platform ${TAMO_PLATFORMS})
  foreach(part ${parts})
    tamo_part_files(files ${part} ${platform})
    list(APPEND listed ${files})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES listed)
list(TRANSFORM listed REPLACE "^Tamo/" "")
list(JOIN listed "\n" listed)
file(WRITE ${PROJECT_BINARY_DIR}/tamo-sources.txt "${listed}\n")
