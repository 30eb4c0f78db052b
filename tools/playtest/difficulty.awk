# Reads stage files and then the lines of `marzipan-playtest play`, and writes an SVG plot of the share of clears.
# Takes `last`, the number of stages, and `plays`, the plays of each.

function X(stage) { return 50 + 830 * stage / last }
function Y(share) { return 290 - 250 * share }
function Dot(x, y, kind) { printf "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"2.6\" fill=\"%s\"/>\n", x, y, color[kind] }
function Label(x, y, anchor, text) { printf "<text x=\"%d\" y=\"%d\" text-anchor=\"%s\">%s</text>\n", x, y, anchor, text }

BEGIN { FS = "[\":,]+" }

$2 == "difficultyType" {
    stage = FILENAME
    gsub(/.*\/|\.txt$/, "", stage)
    kindOf[stage] = $3
}

$2 == "stage" && /"outcome":"clear"/ { clears[$3]++ }

END {
    color["Easy"] = "#2e9e44"; color["Normal"] = "#2477d4"; color["Hard"] = "#e0314b"
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"330\" font-family=\"sans-serif\" font-size=\"13\">"
    print "<rect width=\"900\" height=\"330\" fill=\"#fff\"/>"
    Label(X(0), 22, "start", "The greedy bot's share of clears, by stage (" plays " plays each)")
    for (i = split("Easy Normal Hard", kinds, " "); i > 0; i--) {
        Dot(600 + 75 * i, 18, kinds[i])
        Label(608 + 75 * i, 22, "start", kinds[i])
    }
    for (percent = 0; percent <= 100; percent += 20) {
        printf "<path d=\"M%d %dH%d\" stroke=\"#ddd\"/>\n", X(0), Y(percent / 100), X(last)
        Label(X(0) - 6, Y(percent / 100) + 4, "end", percent "%")
    }
    for (stage = 25; stage <= last; stage += 25) Label(X(stage), Y(0) + 20, "middle", stage)
    for (stage = 1; stage <= last; stage++) Dot(X(stage), Y(clears[stage] / plays), kindOf[stage])
    print "</svg>"
}
