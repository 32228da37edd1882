# Helpers of the runs that draw on the piping page (step 7); sourced after x_session.sh by a script
# that sets report (the program's geometry report), check (its reader), out_dir and LUMRA_HOME.

# x y width height of the first shown page, once the report has one.
page_box_of() {
    awk -F'\t' '$1 == "page" && $4 > 0 { print $4, $5, $6, $7; found = 1; exit } END { exit !found }' "$report" 2>/dev/null
}
page_reported() { page_box_of >/dev/null; }
page_box() {
    wait_for "no page on the screen" page_reported
    page_box_of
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
# Drags from one screen point to another with the left button. The pauses space the press, the
# moves and the release as a hand does (input timing only: the program takes them in order
# however late); what the drop did is waited for by the caller.
drag() {
    move_pointer "$1" "$2"
    xdotool mousedown 1
    sleep 0.2
    move_pointer $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 ))
    sleep 0.1
    move_pointer "$3" "$4"
    sleep 0.2
    xdotool mouseup 1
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
    shoot_changed "$1" "$out_dir/joint_drawn.png" 300 "the drop of the joint changed nothing"
    drag $(first_unit_picture) $(in_editor 378 153)
    park_pointer
    shoot_changed "$out_dir/joint_drawn.png" "$out_dir/first_unit.png" 300 "the drop of the first unit changed nothing"
    drag $(first_unit_picture) $(in_editor 378 222)
    park_pointer
    shoot_changed "$out_dir/first_unit.png" "$out_dir/drawn_system.png" 300 "the drop of the second unit changed nothing"
}
# The system manager's Calculate, then More: the result window, photographed as result; the
# system's pictures must be written.
# Calculate is done once it has written the system's pictures.
calculate_and_show_result() {
    local picture
    click_widget 1114
    for picture in System0.svg System0.bmp; do
        wait_for "no $picture written" test -s "$LUMRA_HOME/result/image/$picture"
    done
    click_widget 1115
    wait_window "CALCULATION RESULT" >/dev/null
    park_pointer
    shoot "$out_dir/result.png"
}
