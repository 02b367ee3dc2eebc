# Sourced: sets SUNNY_JOBS, how many compilers or tests to run at once. One per core, but no more
# than the memory holds (about 1.5 GiB for each C++ compiler) and at most 32; SUNNY_JOBS wins.
if [[ -z ${SUNNY_JOBS:-} ]]; then
  SUNNY_JOBS=$(nproc 2>/dev/null || echo 4)
  _sunny_mem_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)
  if [[ -n $_sunny_mem_kib ]]; then
    _sunny_by_mem=$((_sunny_mem_kib / 1572864))
    ((_sunny_by_mem >= SUNNY_JOBS)) || SUNNY_JOBS=$((_sunny_by_mem > 0 ? _sunny_by_mem : 1))
  fi
  ((SUNNY_JOBS <= 32)) || SUNNY_JOBS=32
  unset _sunny_mem_kib _sunny_by_mem
fi
export SUNNY_JOBS
