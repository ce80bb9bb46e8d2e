# Shared build rules: warnings, sanitizers, the libraries every layer may use, and how a layer or a
# test binary gathers its sources.

set(PAWTALLOW_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(PAWTALLOW_SANITIZE)
  # g++ 12 reports uninitialised values inside the standard library once the sanitizers instrument it.
  list(APPEND PAWTALLOW_WARNINGS -Wno-maybe-uninitialized)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PAWTALLOW_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PAWTALLOW_FUZZ needs clang, whose libFuzzer the fuzz targets link")
  endif()
  # Every library records the coverage that steers the fuzzer; only the fuzz targets link its main. The check
  # of calls through function pointers is left out: clang 14 cannot emit it beside coverage in coroutines.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# A build may use the assets that another build baked (the sanitizer build uses the release build's), so
# that the slow instrumented bake tools never run.
set(PAWTALLOW_PREBAKED_ASSETS "" CACHE PATH "Use the assets baked by another build instead of baking")
if(PAWTALLOW_PREBAKED_ASSETS)
  set(PAWTALLOW_ASSET_DIR ${PAWTALLOW_PREBAKED_ASSETS})
else()
  set(PAWTALLOW_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
endif()
set(PAWTALLOW_CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# libpq's development package installs for one architecture at a time, so a cross build links the arm64
# runtime library by its full name.
find_library(PQ_LIBRARY NAMES pq libpq.so.5 REQUIRED)

# Recast and Detour ship no CMake files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# A layer is one static library made of every source below its folder, so that adding a file needs no
# edit here. A folder with no sources yet is an interface library.
function(pawtallow_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${PAWTALLOW_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# One GoogleTest binary for each folder of tests; every test in it is a CTest test.
#   pawtallow_tests(NAME FOLDER [ONLY REGEX] [EXCLUDE REGEX] LIBRARIES...)
# ONLY and EXCLUDE pick sources by path.
function(pawtallow_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ONLY;EXCLUDE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(arg_ONLY)
    list(FILTER sources INCLUDE REGEX "${arg_ONLY}")
  endif()
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${PAWTALLOW_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE PAWTALLOW_ASSET_DIR="${PAWTALLOW_ASSET_DIR}"
                                             PAWTALLOW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "PAWTALLOW_ASSETS=${PAWTALLOW_ASSET_DIR}")
endfunction()

# Records baked files so that the `assets` target makes them. A custom command's outputs are seen only by
# targets of its own folder, so each call makes a small target here that `assets` depends on.
function(pawtallow_assets)
  if(PAWTALLOW_PREBAKED_ASSETS)
    return()
  endif()
  get_property(count GLOBAL PROPERTY PAWTALLOW_ASSET_COUNT)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY PAWTALLOW_ASSET_COUNT ${count})
  add_custom_target(assets-${count} DEPENDS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY PAWTALLOW_ASSET_TARGETS assets-${count})
endfunction()
