#!/usr/bin/env python3
"""Prints the X display's PRIMARY selection as UTF-8 (nothing when there is none), so a script can
read back what a field holds after selecting it; Qt's fields put their selected text there.
Uses libX11 through ctypes: no clipboard tool is needed on the machine."""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XConvertSelection.argtypes = [ctypes.c_void_p] + [ctypes.c_ulong] * 5
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

SELECTION_NOTIFY = 31


class SelectionEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("selection", SelectionEvent), ("pad", ctypes.c_long * 24)]


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    primary = x11.XInternAtom(display, b"PRIMARY", 0)
    utf8 = x11.XInternAtom(display, b"UTF8_STRING", 0)
    prop = x11.XInternAtom(display, b"LUMRA_SELECTION", 0)
    x11.XConvertSelection(display, primary, utf8, prop, window, 0)
    event = Event()
    deadline = time.time() + 5
    while time.time() < deadline:
        if x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if event.type == SELECTION_NOTIFY:
                break
        else:
            time.sleep(0.01)
    else:
        sys.exit("the selection's owner did not answer")
    if event.selection.property == 0:
        return
    kind, unit = ctypes.c_ulong(), ctypes.c_int()
    count, left, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    x11.XGetWindowProperty(display, window, prop, 0, 1 << 20, 1, 0, ctypes.byref(kind), ctypes.byref(unit),
                           ctypes.byref(count), ctypes.byref(left), ctypes.byref(data))
    if data.value:
        sys.stdout.write(ctypes.string_at(data.value, count.value).decode("utf-8", "replace"))
        x11.XFree(data)
    x11.XCloseDisplay(display)


main()
