# Helpers of the runs that draw on the piping page (step 7); sourced after x_session.sh by a script
# that sets report (the program's geometry report), check (its reader), out_dir and LUMRA_HOME.

click_widget() {
    local x y
    read -r x y < <($check "$report" centre "$1") || fail "no widget '$1' on the screen"
    click "$x" "$y"
}
# x y width height of the widget named so in the report, and of the first shown page.
widget_box() {
    awk -F'\t' -v name="$1" '$2 == name { print $4, $5, $6, $7; found = 1; exit } END { exit !found }' "$report" \
        || fail "no widget '$1' on the screen"
}
page_box() {
    awk -F'\t' '$1 == "page" && $4 > 0 { print $4, $5, $6, $7; found = 1; exit } END { exit !found }' "$report" \
        || fail "no page on the screen"
}
# The page's own corner, once the piping page is shown: the popup button stands 25 px left of its
# right edge, 28 px below its top; the page sits centred in the step page. The strip is at the top
# left, the editor 62 px below the top. Sets left, top, right, editor_x and editor_y.
find_piping_page_corner() {
    local px py pw ph bx by bw bh
    read -r px py pw ph < <(page_box)
    read -r bx by bw bh < <(widget_box 1039)
    right=$((bx + 25))
    top=$((by - 28))
    left=$((px + px + pw - right))
    editor_x=$((left + 1))
    editor_y=$((top + 62 + 1))
}
# Drags from one screen point to another with the left button.
drag() {
    move_pointer "$1" "$2"
    xdotool mousedown 1
    sleep 0.2
    move_pointer $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 ))
    sleep 0.1
    move_pointer "$3" "$4"
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
}
# Palette pictures, 2 px apart from x = 2: the joint, the MS box and the distributor, then the
# units still to be drawn, or drawing directly the series of indoor units (drawing directly all
# are 72 px wide; else the joint is square, 60 px).
joint_picture() { echo $((left + 32)) $((top + 31)); }
first_unit_picture() { echo $((left + 248)) $((top + 31)); }
series_picture() { echo $((left + 260 + 74 * $1)) $((top + 31)); }
# Drawing points at zoom 1.
in_editor() { echo $((editor_x + $1)) $((editor_y + $2)); }

# A two-way joint dragged onto the outdoor unit's slot, then the first two units of the palette
# into the joint's right and left slots; each drop must change the drawing, photographed as
# joint_drawn, first_unit and drawn_system. $1: the picture of the empty drawing.
draw_joint_with_two_units() {
    drag $(joint_picture) $(in_editor 208 153)
    park_pointer
    shoot "$out_dir/joint_drawn.png"
    [ "$(pixels_changed "$1" "$out_dir/joint_drawn.png")" -ge 300 ] || fail "the drop of the joint changed nothing"
    drag $(first_unit_picture) $(in_editor 378 153)
    park_pointer
    shoot "$out_dir/first_unit.png"
    [ "$(pixels_changed "$out_dir/joint_drawn.png" "$out_dir/first_unit.png")" -ge 300 ] \
        || fail "the drop of the first unit changed nothing"
    drag $(first_unit_picture) $(in_editor 378 222)
    park_pointer
    shoot "$out_dir/drawn_system.png"
    [ "$(pixels_changed "$out_dir/first_unit.png" "$out_dir/drawn_system.png")" -ge 300 ] \
        || fail "the drop of the second unit changed nothing"
}
# The system manager's Calculate, then More: the result window, photographed as result; the
# system's pictures must be written.
calculate_and_show_result() {
    click_widget 1114
    sleep 1
    click_widget 1115
    wait_window "CALCULATION RESULT" >/dev/null
    park_pointer
    shoot "$out_dir/result.png"
    local picture
    for picture in System0.svg System0.bmp; do
        [ -s "$LUMRA_HOME/result/image/$picture" ] || fail "no $picture written"
    done
}
