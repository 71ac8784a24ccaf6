# CLI11 and GoogleTest, from Debian's packages. A native build uses their
# installed CMake packages. A cross build for Windows takes CLI11's headers
# alone (copied, so the host's /usr/include never reaches the Windows
# compiler) and builds GoogleTest from Debian's sources.
if(CMAKE_CROSSCOMPILING)
  set(CALVETOR_CLI11_HEADERS /usr/include/CLI CACHE PATH "CLI11's header folder")
  set(cli11_root ${CMAKE_BINARY_DIR}/third_party/include)
  file(COPY ${CALVETOR_CLI11_HEADERS} DESTINATION ${cli11_root})
  add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
  target_include_directories(CLI11::CLI11 INTERFACE ${cli11_root})

  if(CALVETOR_BUILD_TESTS)
    set(CALVETOR_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH
        "GoogleTest's sources")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${CALVETOR_GOOGLETEST_SOURCES}
                     ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
else()
  find_package(CLI11 CONFIG REQUIRED GLOBAL)
  if(CALVETOR_BUILD_TESTS)
    find_package(GTest REQUIRED GLOBAL)
  endif()
endif()
