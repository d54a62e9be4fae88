#!/usr/bin/env bash
# pelmo.exe is self-contained: the DLLs it imports are all Windows' own, so
# the zip needs nothing beside it. SDL2, SDL2_ttf, FreeType and the
# compiler's runtime (libstdc++-6, libgcc_s_seh-1, libwinpthread-1) are
# linked in; a DLL of any of them here would be missing on a player's
# machine, while Wine on the build machine might still find one.
#   exe_dlls.sh OBJDUMP PELMO.EXE
set -euo pipefail
objdump=$1 pelmo=$2
system="ADVAPI32 COMCTL32 GDI32 IMM32 KERNEL32 msvcrt ole32 OLEAUT32 SETUPAPI SHELL32 USER32
        VERSION WINMM dwmapi"
mapfile -t dlls < <("$objdump" -p "$pelmo" | sed -n 's/^\s*DLL Name: \(.*\)\.dll$/\1/ip')
[ ${#dlls[@]} -gt 0 ] || { echo "FAIL: no imported DLLs read from $pelmo" >&2; exit 1; }
for dll in "${dlls[@]}"; do
  grep -qiw -- "$dll" <<<"$system" || { echo "FAIL: pelmo.exe needs $dll.dll" >&2; exit 1; }
done
echo "ok: ${dlls[*]}"
