# Every test, benchmark and fuzz folder names its source files. A .cpp in the
# folder that its list leaves out stops the configuration, so that no file is
# built or left out unnoticed.
#
#   vardo_lista_plikow(ZMIENNA folder plik.cpp ...)
# sets ZMIENNA to the listed files with their full paths.
function(vardo_lista_plikow wynik folder)
  list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE pliki)
  file(GLOB znalezione CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM znalezione ${pliki})
  if(znalezione)
    message(FATAL_ERROR "Files in ${folder} missing from its list in CMakeLists.txt: ${znalezione}")
  endif()
  set(${wynik} ${pliki} PARENT_SCOPE)
endfunction()
