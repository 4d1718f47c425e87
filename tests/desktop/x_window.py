#!/usr/bin/python3
"""What the desktop smoke test asks of the X server beyond xdotool's clicks.

  x_window.py until X Y RRGGBB MS   waits until the game window's pixel (X, Y)
                                     shows the colour; status 1 when it never does
  x_window.py shot FILE.ppm          the game window as a picture
  x_window.py close                  the desktop's close button (WM_DELETE_WINDOW)

The window is the game's, by its class "Vantor" (DISPLAY names the server).
"""
import sys
import time

from Xlib import X, display, protocol


def game_window(screen_display):
    pending = [screen_display.screen().root]
    while pending:
        window = pending.pop()
        try:
            if window.get_wm_class() == ("vantor", "Vantor") and window.get_attributes().map_state == X.IsViewable:
                return window
            pending.extend(window.query_tree().children)
        except Exception:  # a window that went meanwhile
            continue
    return None


def pixels(window):
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    return geometry.width, geometry.height, image.data


def pixel_at(window, x, y):
    image = window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    b, g, r = image.data[0], image.data[1], image.data[2]
    return r << 16 | g << 8 | b


def main(args):
    screen_display = display.Display()
    if args[0] == "until":
        x, y, colour, ms = int(args[1]), int(args[2]), int(args[3], 16), int(args[4])
        end = time.monotonic() + ms / 1000
        seen = None
        while time.monotonic() < end:
            window = game_window(screen_display)
            if window is not None:
                seen = pixel_at(window, x, y)
                if seen == colour:
                    print(f"seen {x} {y} {colour:06x}")
                    return 0
            time.sleep(0.1)
        print(f"pixel {x} {y} never showed {colour:06x}: last " +
              ("no window" if seen is None else f"{seen:06x}"), file=sys.stderr)
        return 1
    window = game_window(screen_display)
    if window is None:
        print("no game window", file=sys.stderr)
        return 1
    if args[0] == "shot":
        width, height, data = pixels(window)
        with open(args[1], "wb") as out:
            out.write(b"P6 %d %d 255\n" % (width, height))
            for i in range(0, len(data), 4):
                out.write(bytes((data[i + 2], data[i + 1], data[i])))
        return 0
    if args[0] == "close":
        protocols = screen_display.intern_atom("WM_PROTOCOLS")
        delete = screen_display.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        screen_display.flush()
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
