# cmake -DCOMPILER=<c++> -DFLAGS=<response file> -DHEADER=<cmake_pch.hxx> -DOUTPUT=<sum> -P ...
# Writes the checksum of the precompiled header's preprocessed text (see PrecompiledHeaders.cmake).
execute_process(COMMAND ${COMPILER} @${FLAGS} -E -P -dD -x c++ -include ${HEADER} /dev/null
  OUTPUT_VARIABLE text RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not preprocess ${HEADER}")
endif()
string(SHA256 sum "${text}")
file(WRITE ${OUTPUT} "${sum}\n")
