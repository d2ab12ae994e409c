// What the X server knows of a program's window: its names, class, state, place and pixels.
#include "x_window.h"

#include <bit>
#include <memory>

// Xlib after Qt: its macros would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace glimwick::e2e {

namespace {

// Reads another program's windows through the X connection alone. FindMappedWindow turns a process
// id into the window id that the other functions take. Property fetches raw property data for the
// search and for the text and state checks, and hands it back in an XOwned pointer that frees
// Xlib's memory on each return path. Grab takes its size from ScreenRect and converts the server's
// pixels through Channel.
template <typename T>
using XOwned = std::unique_ptr<T, int (*)(void*)>;

// A whole property, or nothing; `items` says how many `format`-bit items it holds.
XOwned<unsigned char> Property(XDisplay* display, XWindow window, const char* name, Atom type,
                               unsigned long& items) {
  Atom actualType = 0;
  int format = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  items = 0;
  // The length limit counts 32-bit units, so 1 << 16 asks for up to 256 KiB. When the property has
  // another type than the one asked for, the server reports no items.
  XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False, type,
                     &actualType, &format, &items, &remaining, &data);
  return XOwned<unsigned char>(data, XFree);
}

// One 8-bit channel of a pixel, by the visual's mask for it.
int Channel(unsigned long pixel, unsigned long mask) {
  // `mask` needs at least one set bit, because `top` is a divisor. With mask 0xF800 the shift is
  // 11 and `top` is 31, so a field of 16 gives 16 * 255 / 31 = 131 and a field of 31 gives 255.
  const int shift = std::countr_zero(mask);
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long top = mask >> shift;
  return static_cast<int>(value * 255 / top);
}

}  // namespace

XWindow FindMappedWindow(XDisplay* display, pid_t pid) {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  // Lists direct children of the root only, so a window that a window manager has wrapped in a
  // frame would not be found.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return None;
  XOwned<::Window> owned(children, XFree);
  // Children come bottom-most first, so of several matching windows the lowest in the stack is
  // returned.
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes) ||
        attributes.map_state != IsViewable) {
      continue;
    }
    unsigned long items = 0;
    auto owner = Property(display, children[i], "_NET_WM_PID", XA_CARDINAL, items);
    // Xlib delivers 32-bit items as C longs, even where a long has 64 bits. Testing the count
    // first keeps a missing property from being dereferenced.
    if (items == 1 && *reinterpret_cast<long*>(owner.get()) == pid) return children[i];
  }
  return None;
}

std::string TextProperty(XDisplay* display, XWindow window, const char* property) {
  unsigned long items = 0;
  auto text = Property(display, window, property, AnyPropertyType, items);
  return text ? std::string(reinterpret_cast<char*>(text.get()), items) : std::string();
}

std::string ClassName(XDisplay* display, XWindow window) {
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return {};
  // Copied before XFree releases the string it comes from.
  std::string name = hint.res_class ? hint.res_class : "";
  XFree(hint.res_name);
  XFree(hint.res_class);
  return name;
}

bool AsksToBeMaximised(XDisplay* display, XWindow window) {
  const Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  const Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  unsigned long items = 0;
  auto states = Property(display, window, "_NET_WM_STATE", XA_ATOM, items);
  for (unsigned long i = 0; i < items; ++i) {
    const Atom state = reinterpret_cast<Atom*>(states.get())[i];
    if (state == vertical || state == horizontal) return true;
  }
  return false;
}

QRect ScreenRect(XDisplay* display, XWindow window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  int x = 0;
  int y = 0;
  ::Window child = 0;
  // The position in the attributes is relative to the parent window, so the window's own origin is
  // translated to the root instead.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return QRect(x, y, attributes.width, attributes.height);
}

QImage Grab(XDisplay* display, XWindow window) {
  const QRect rect = ScreenRect(display, window);
  XImage* pixels =
      XGetImage(display, window, 0, 0, rect.width(), rect.height(), AllPlanes, ZPixmap);
  if (!pixels) return {};
  QImage image(rect.size(), QImage::Format_RGB32);
  for (int y = 0; y < rect.height(); ++y) {
    for (int x = 0; x < rect.width(); ++x) {
      const unsigned long pixel = XGetPixel(pixels, x, y);
      image.setPixel(x, y,
                     qRgb(Channel(pixel, pixels->red_mask), Channel(pixel, pixels->green_mask),
                          Channel(pixel, pixels->blue_mask)));
    }
  }
  // Frees the pixel data together with the XImage, so the colour masks must be read before this.
  XDestroyImage(pixels);
  return image;
}

}  // namespace glimwick::e2e
