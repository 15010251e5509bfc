# Reads Google Benchmark CSV lines (name, iterations, real_time, cpu_time, time_unit, ...) and
# prints the ratios of the performance targets. Only medians are used.
function ms(value, unit) {
  if (unit == "ns") return value / 1e6
  if (unit == "us") return value / 1e3
  if (unit == "s") return value * 1e3
  return value
}
function row(what, a, b, target,    text) {
  if (!(a in t) || !(b in t) || t[b] == 0) {
    printf "%-58s %10s %8s\n", what, "missing", target
    return
  }
  printf "%-58s %10.2f %8s\n", what, t[a] / t[b], target
}
# The same for a cost added to a frame, in milliseconds.
function added(what, a, b, target) {
  if (!(a in t) || !(b in t)) {
    printf "%-58s %10s %8s\n", what, "missing", target
    return
  }
  printf "%-58s %7.2f ms %8s\n", what, t[a] - t[b], target
}
$1 ~ /_median"?$/ {
  name = $1
  gsub(/"/, "", name)
  sub(/_median$/, "", name)
  sub(/\/real_time$/, "", name)
  t[name] = ms($3, $5)
}
END {
  printf "%-58s %10s %8s\n", "ratio (same run, medians)", "measured", "target"
  row("CPU pick 128 / CPU pick 21", "BM_Pick/128", "BM_Pick/21", "<= 1.5")
  row("CPU pick 256 / CPU pick 21", "BM_Pick/256", "BM_Pick/21", "<= 1.5")
  row("before: selection pick 128 / 21", "BM_PickSelection/128", "BM_PickSelection/21", "")
  row("before: selection pick 256 / 21", "BM_PickSelection/256", "BM_PickSelection/21", "")
  row("selection pick / CPU pick at 21", "BM_PickSelection/21", "BM_Pick/21", "")
  row("selection pick / CPU pick at 256", "BM_PickSelection/256", "BM_Pick/256", "")
  row("plain frame 128 / 21", "BM_DrawFrame/128/0/0/0", "BM_DrawFrame/21/0/0/0", "<= 1.3")
  row("plain frame 256 / 21", "BM_DrawFrame/256/0/0/0", "BM_DrawFrame/21/0/0/0", "<= 1.3")
  # At the default camera a 21-cell map fills a fifth of the view (429 cells in view); from 64
  # cells on the view is full (2 065 cells at 64, 2 137 at 128, 2 145 at 256).
  row("plain frame 128 / 64 (the same cells in view)", "BM_DrawFrame/128/0/0/0", "BM_DrawFrame/64/0/0/0", "")
  row("plain frame 256 / 64 (the same cells in view)", "BM_DrawFrame/256/0/0/0", "BM_DrawFrame/64/0/0/0", "")
  row("before: plain frame 128 / 21", "BM_DrawFrame/128/0/0/1", "BM_DrawFrame/21/0/0/1", "")
  row("before: plain frame 256 / 21", "BM_DrawFrame/256/0/0/1", "BM_DrawFrame/21/0/0/1", "")
  count = split("21 64 128 256", sizes, " ")
  for (i = 1; i <= count; ++i) {
    n = sizes[i]
    row("full-view frame / floor " n, "BM_DrawFrame/" n "/0/1/0", "BM_Floor/" n "/1/0", n == 128 ? "<= 4" : "")
    row("before: full-view frame / floor " n, "BM_DrawFrame/" n "/0/1/1", "BM_Floor/" n "/1/0", "")
    row("textured floor / floor " n, "BM_Floor/" n "/1/1", "BM_Floor/" n "/1/0", "")
  }
  count = split("21 64 128 256", sizes, " ")
  for (i = 1; i <= count; ++i) {
    n = sizes[i]
    row("shadow frame / plain frame " n, "BM_DrawFrame/" n "/1/0/0", "BM_DrawFrame/" n "/0/0/0", "<= 1.25")
    row("before: shadow frame / plain frame " n, "BM_DrawFrame/" n "/1/0/1", "BM_DrawFrame/" n "/0/0/1", "")
    row("plain frame: before / after " n, "BM_DrawFrame/" n "/0/0/1", "BM_DrawFrame/" n "/0/0/0", "")
  }
  row("LoadMap 512 / line scan 512", "LoadMap512", "ReadLinesFloor512", "<= 1.5")
  row("map diff 1024 (1 % changed) / reading both maps", "Diff1024", "ReadTwoMapsFloor1024", "<= 3")
  row("map merge 1024 (1 % a side) / reading the three maps", "Merge1024", "ReadThreeMapsFloor1024", "<= 3")
  # The fairness targets are times (5 ms at 128, 50 ms at 512), stated against one read of every
  # cell; the map check includes the analysis.
  row("fairness 128, 4 players / read every cell 128", "Fairness/128/0", "ReadCellsFloor/128", "")
  row("fairness 512, 4 players / read every cell 512", "Fairness/512/0", "ReadCellsFloor/512", "")
  row("fairness 512 four-way / read every cell 512", "Fairness/512/1", "ReadCellsFloor/512", "")
  # The editor's panel with the territory overlay on: analysis and picture, against the analysis.
  row("fairness + overlay picture 128 / fairness 128", "FairnessWithOverlay/128", "Fairness/128/0", "")
  row("fairness + overlay picture 512 / fairness 512", "FairnessWithOverlay/512", "Fairness/512/0", "")
  row("map check 512 / read every cell 512", "CheckPlayableMap512", "ReadCellsFloor512", "")
  row("texture folder: one by one / on workers", "RegistryFolder", "RegistryFolderOnWorkers", "")
  row("map generate 2048 / map upgrade 2048 (read, write)", "Generate2048", "Upgrade2048", "<= 2")
  # The scatter's target is a time (100 ms at 512, its undo step included): the rule alone, and the
  # editor's step (bench_map_tools), each against one read of every cell.
  row("scatter 512 four-way / read every cell 512", "Scatter512/1", "ScatterReadCellsFloor512", "")
  row("scatter 512 no symmetry / read every cell 512", "Scatter512/0", "ScatterReadCellsFloor512", "")
  row("scatter step 512 four-way / read every cell 512", "ScatterStep512/1", "ScatterReadCellsFloor512", "")
  row("scatter step 512 no symmetry / read every cell 512", "ScatterStep512/0", "ScatterReadCellsFloor512", "")
  for (n = 64; n <= 128; n *= 2) {
    for (shadows = 0; shadows <= 1; ++shadows) {
      north = "BM_ViewFrame/" n "/" shadows "/0"
      look = (shadows ? "shadows" : "plain") " " n
      row("view frame turned 37 / north, " look, "BM_ViewFrame/" n "/" shadows "/1", north, "<= 1.2")
      row("view frame top-down / north, " look, "BM_ViewFrame/" n "/" shadows "/2", north, "<= 1.2")
    }
  }
  added("brush preview added to a 128 frame", "BM_PreviewFrame/1", "BM_PreviewFrame/0", "<= 1 ms")
  added("object preview added to a 128 frame", "BM_PreviewFrame/2", "BM_PreviewFrame/0", "<= 1 ms")
}
