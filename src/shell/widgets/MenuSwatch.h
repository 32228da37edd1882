#pragma once
// The mark in front of every entry of the program's own menus (the START menu, the drawing
// editors' popups): a small square in the menu colour.
#include <QIcon>

QIcon MenuSwatch();
