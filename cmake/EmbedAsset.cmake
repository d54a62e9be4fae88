# embed_asset(<target> <file> <symbol>)
#
# Links the bytes of <file> into <target> as
#   extern "C" const unsigned char <symbol>[];
#   extern "C" const unsigned int  <symbol>_size;
# through an assembler `.incbin`, so a 7 MB bitmap costs the assembler a
# copy, not the compiler a giant array. The size is the difference of two
# labels in one section, resolved by the assembler, so it stays right under
# PIE. The assembler's dependency output never names the included file, so
# the dependency is declared here: a changed asset re-assembles its object.
function(embed_asset target file symbol)
  get_filename_component(path "${file}" ABSOLUTE)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.S")
  if(WIN32)
    # PE/COFF knows neither symbol types and sizes nor the stack note.
    file(WRITE "${asm}.in"
"    .section .rdata$${symbol},\"dr\"
    .global ${symbol}
    .balign 16
${symbol}:
    .incbin \"${path}\"
${symbol}_end:
    .global ${symbol}_size
    .balign 4
${symbol}_size:
    .long ${symbol}_end - ${symbol}
")
  else()
  file(WRITE "${asm}.in"
"    .section .rodata.${symbol},\"a\",@progbits
    .global ${symbol}
    .type ${symbol}, @object
    .balign 16
${symbol}:
    .incbin \"${path}\"
${symbol}_end:
    .size ${symbol}, ${symbol}_end - ${symbol}
    .global ${symbol}_size
    .type ${symbol}_size, @object
    .balign 4
${symbol}_size:
    .long ${symbol}_end - ${symbol}
    .size ${symbol}_size, 4
    .section .note.GNU-stack,\"\",@progbits
")
  endif()
  configure_file("${asm}.in" "${asm}" COPYONLY)
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${path}")
  target_sources(${target} PRIVATE "${asm}")
endfunction()
