# Reads a plain PPM screenshot of a window and prints "X Y W H", the box of
# its largest even grey field: the rows and columns where the most common
# grey covers a good part of the line (the unknown cells of a nonogram grid).
NR == 1 { next }
NR == 2 { w = $1; h = $2; next }
NR == 3 { next }
{
    for (i = 1; i <= NF; i++) {
        v[n % 3] = $i
        if (n % 3 == 2 && v[0] == v[1] && v[1] == v[2] && v[0] >= 64 && v[0] <= 192) {
            p = int(n / 3); g = v[0]
            c[g]++; row[g, int(p / w)]++; col[g, p % w]++
        }
        n++
    }
}
END {
    for (g in c) if (c[g] > c[m]) m = g
    for (y = 0; y < h; y++) if (row[m, y] > w / 4) { if (top == "") top = y; bottom = y }
    for (x = 0; x < w; x++) if (col[m, x] > h / 4) { if (left == "") left = x; right = x }
    print left, top, right - left + 1, bottom - top + 1
}
