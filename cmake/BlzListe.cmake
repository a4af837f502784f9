# blz.asc is made at build time from the Bundesbank's bank code file that Debian's package
# libktoblzcheck1v5 ships. Included from src/payments, where the generator's sources are.
set(VERDALO_BUNDESBANK_BLZ "" CACHE FILEPATH
    "Bankleitzahlendatei der Bundesbank (leer: die neueste /usr/share/ktoblzcheck/blz_*.txt)")
set(_blz_quelle "${VERDALO_BUNDESBANK_BLZ}")
if(NOT _blz_quelle)
  file(GLOB _blz_kandidaten /usr/share/ktoblzcheck/blz_*.txt)
  if(_blz_kandidaten)
    # The names carry the date (blz_YYYYMMDD.txt): the last one is the newest.
    list(SORT _blz_kandidaten COMPARE NATURAL)
    list(GET _blz_kandidaten -1 _blz_quelle)
  endif()
endif()
if(NOT _blz_quelle OR NOT EXISTS "${_blz_quelle}")
  if(NOT VERDALO_BUNDESBANK_BLZ)
    set(_blz_quelle /usr/share/ktoblzcheck/blz_*.txt)
  endif()
  message(FATAL_ERROR
    "Die Bankleitzahlendatei der Bundesbank fehlt (${_blz_quelle}). Bitte das "
    "Debian-Paket libktoblzcheck1v5 installieren: apt-get install libktoblzcheck1v5\n"
    "The Bundesbank bank code file is missing: install the Debian package libktoblzcheck1v5.")
endif()
message(STATUS "Bankleitzahlen aus ${_blz_quelle}")

set(_blz_ordner ${PROJECT_BINARY_DIR}/data)
set(_blz_liste ${_blz_ordner}/blz.asc)
add_executable(verdalo_blz_erzeugen
  ${PROJECT_SOURCE_DIR}/src/payments/blz_erzeugen_main.cpp
  ${PROJECT_SOURCE_DIR}/src/payments/blz_erzeugen.cpp)
target_include_directories(verdalo_blz_erzeugen PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_custom_command(OUTPUT ${_blz_liste}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_blz_ordner}
  COMMAND verdalo_blz_erzeugen ${_blz_quelle} ${_blz_liste}
  DEPENDS verdalo_blz_erzeugen ${_blz_quelle}
  COMMENT "blz.asc aus ${_blz_quelle}"
  VERBATIM)
add_custom_target(verdalo_blz_liste ALL DEPENDS ${_blz_liste})
# Every program and test that looks up bank codes finds the build tree's copy.
add_dependencies(verdalo_core verdalo_blz_liste)
install(FILES ${_blz_liste} DESTINATION ${CMAKE_INSTALL_DATADIR}/verdalo)

# Where the lookup searches after the data directory: the installed copy, then this build's.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/payments/bankleitzahlen.cpp
  TARGET_DIRECTORY verdalo_core
  PROPERTIES COMPILE_DEFINITIONS
  "VERDALO_BLZ_INSTALLIERT=\"${CMAKE_INSTALL_FULL_DATADIR}/verdalo\";VERDALO_BLZ_BAUBAUM=\"${_blz_ordner}\"")
