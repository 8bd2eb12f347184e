#!/usr/bin/env python3
"""A PipeWire video node of one solid colour, named dxtest-screen: the
screen the test backend casts. SIGUSR2 switches it to the second colour.

  colour_source.py WIDTH HEIGHT FORMAT ARGB ARGB_AFTER
"""
import signal
import sys

import gi

gi.require_version("Gst", "1.0")
from gi.repository import GLib, Gst  # noqa: E402

width, height, video_format = sys.argv[1], sys.argv[2], sys.argv[3]
colours = [int(sys.argv[4], 16), int(sys.argv[5], 16)]
Gst.init(None)
pipeline = Gst.parse_launch(
    f"videotestsrc name=source pattern=solid-color is-live=true foreground-color={colours[0]} "
    f"! video/x-raw,format={video_format},width={width},height={height},framerate=30/1 "
    "! pipewiresink mode=provide stream-properties=\"props,node.name=dxtest-screen\"")
source = pipeline.get_by_name("source")
loop = GLib.MainLoop()


def switch():
    source.set_property("foreground-color", colours[1])
    return GLib.SOURCE_CONTINUE


GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR2, switch)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
pipeline.set_state(Gst.State.PLAYING)
loop.run()
pipeline.set_state(Gst.State.NULL)
