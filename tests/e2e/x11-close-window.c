/* x11-close-window WINDOW-ID
 *
 * Asks a top-level window to close the way a window manager does: a WM_PROTOCOLS client message
 * carrying WM_DELETE_WINDOW. The window id may be decimal or 0x-hex, as xdotool and xwininfo
 * print it. Exit status: 0 sent, 1 the window cannot be asked (gone, or it does not take part in
 * WM_DELETE_WINDOW), 2 bad arguments or no display.
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

static int x_error_seen = 0;

static int note_x_error(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    x_error_seen = 1;
    return 0;
}

static int parse_window_id(const char *text, Window *window)
{
    char *end = NULL;
    errno = 0;
    unsigned long value = strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || value == 0) {
        return 0;
    }
    *window = (Window)value;
    return 1;
}

static int takes_delete_window(Display *display, Window window, Atom delete_window)
{
    Atom *protocols = NULL;
    int count = 0;
    int found = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (protocols[i] == delete_window) {
            found = 1;
        }
    }
    XFree(protocols);
    return found;
}

int main(int argc, char **argv)
{
    Window window = 0;
    if (argc != 2 || !parse_window_id(argv[1], &window)) {
        fprintf(stderr, "usage: x11-close-window WINDOW-ID (decimal or 0x-hex, not zero)\n");
        return 2;
    }

    Display *display = XOpenDisplay(NULL);
    if (display == NULL) {
        const char *name = XDisplayName(NULL);
        fprintf(stderr, "x11-close-window: cannot open display '%s'%s\n", name,
                name[0] == '\0' ? " (DISPLAY is not set)" : "");
        return 2;
    }
    XSetErrorHandler(note_x_error);

    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || x_error_seen) {
        fprintf(stderr, "x11-close-window: no window 0x%lx on this display\n", window);
        XCloseDisplay(display);
        return 1;
    }

    Atom wm_protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom wm_delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!takes_delete_window(display, window, wm_delete_window)) {
        fprintf(stderr,
                "x11-close-window: window 0x%lx does not list WM_DELETE_WINDOW in WM_PROTOCOLS\n",
                window);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wm_protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)wm_delete_window;
    event.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);

    if (sent == 0 || x_error_seen) {
        fprintf(stderr, "x11-close-window: sending WM_DELETE_WINDOW to 0x%lx failed\n", window);
        return 1;
    }
    return 0;
}
