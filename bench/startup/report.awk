# The start-up table of one language, a line per measure: per program the median and the range
# over the rounds, and the median of the rounds' ratios of Project2 to reference-window.
# Input (measure.sh), tab-separated: round, program, then startup-watch's line: mapped, frame,
# cpu, waiting, click (ms), memory (KiB), exit status.
# Usage: awk -F'\t' -v title=TITLE -f report.awk FILE
function sort(list, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
            t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
        }
}
function cell(program, column, format,    n, round, list, median) {
    n = 0
    for (round = 1; round <= rounds; round++)
        if (program != "ratio")
            list[++n] = value[program, round, column]
        else if (value["reference-window", round, column] > 0)
            list[++n] = value["Project2", round, column] / \
                value["reference-window", round, column]
    if (n == 0)
        return "-"
    sort(list, n)
    median = n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
    return sprintf(format " (" format "-" format ")", median, list[1], list[n])
}
function row(label, column) {
    printf "%-34s  %-21s  %-21s  %s\n", label, cell("Project2", column, "%.1f"),
        cell("reference-window", column, "%.1f"), cell("ratio", column, "%.2f")
}
{
    for (column = 3; column <= 8; column++)
        value[$2, $1, column] = column == 8 ? $column / 1024 : $column
    if ($1 > rounds) rounds = $1
}
END {
    printf "%-34s  %-21s  %-21s  %s\n", sprintf("%s, %d round%s", title, rounds,
        rounds == 1 ? "" : "s"), "Project2", "reference-window", "ratio"
    row("exec to map, ms", 3)
    row("exec to first frame, ms", 4)
    row("  on a core, ms (all threads)", 5)
    row("  waiting for a core, ms", 6)
    row("click on 5 to display, ms", 7)
    row("peak memory (VmHWM), MiB", 8)
}
