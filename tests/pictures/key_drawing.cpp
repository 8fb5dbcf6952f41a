// SPDX-License-Identifier: MIT
// Writes an SVG drawing, to scale, of the shaft and hub in cross-section with
// the key in place, dimensioned with the letters of keyway's report.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "geometry.h"
#include "picture_file.h"

namespace {

using keyway::Real;

// The inputs that the run with the defaults uses.
constexpr Real kD = 1.0;
constexpr Real kK = 0.25;
constexpr Real kH = 0.3;

// Pixels per inch, and the part of the plane that the drawing shows, in
// inches from the shaft's centre with y upwards: room for the hub and for
// the dimensions on its right, on its left and above it.
constexpr double kScale = 400;
constexpr double kLeft = -1.2;
constexpr double kRight = 1.0;
constexpr double kBottom = -0.84;
constexpr double kTop = 1.02;
constexpr int kWidth = static_cast<int>((kRight - kLeft) * kScale);
constexpr int kHeight = static_cast<int>((kTop - kBottom) * kScale);

// The hub's outside diameter, as a multiple of the bore: it is not a length
// the program computes, only something for the keyway to be cut into.
constexpr double kHubDiameter = 1.5;

// In pixels: an arrowhead's length and half its width, the gap between a
// feature and the extension line that starts from it, how far an extension
// line runs past its dimension line, and how far a letter stands off a line.
constexpr double kArrowLength = 12;
constexpr double kArrowHalfWidth = 3.5;
constexpr double kGap = 4;
constexpr double kOvershoot = 8;
constexpr double kLetterOffset = 12;
// Half the letters' height, to centre a letter on a point.
constexpr double kLetterHalfHeight = 8;

Real root(Real x) { return x < 0 ? 0 : std::sqrt(x); }

// A point in inches, y upwards.
struct Point {
  double x;
  double y;
};

// Pixel coordinates with two decimals; never "-0.00".
std::string px(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  const std::string fixed = text;
  return fixed == "-0.00" ? "0.00" : fixed;
}

std::string px_x(double x) { return px((x - kLeft) * kScale); }
std::string px_y(double y) { return px((kTop - y) * kScale); }
std::string xy(Point p) { return px_x(p.x) + "," + px_y(p.y); }

class Drawing {
 public:
  // A path whose data move(), to() and arc() below have made.
  void path(const std::string& d, const char* style) {
    svg_ += "<path class=\"" + std::string(style) + "\" d=\"" + d + "\"/>\n";
  }

  void line(Point a, Point b, const char* style) {
    svg_ += "<line class=\"" + std::string(style) + "\" x1=\"" + px_x(a.x) +
            "\" y1=\"" + px_y(a.y) + "\" x2=\"" + px_x(b.x) + "\" y2=\"" +
            px_y(b.y) + "\"/>\n";
  }

  // An arrowhead whose tip is at tip, pointing away from from.
  void arrowhead(Point tip, Point from) {
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double length = std::hypot(dx, dy) * kScale;
    const double ux = dx / length;  // inches per pixel along the arrow
    const double uy = dy / length;
    const Point base{tip.x - ux * kArrowLength, tip.y - uy * kArrowLength};
    const Point left{base.x - uy * kArrowHalfWidth,
                     base.y + ux * kArrowHalfWidth};
    const Point right{base.x + uy * kArrowHalfWidth,
                      base.y - ux * kArrowHalfWidth};
    svg_ += "<polygon class=\"arrow\" points=\"" + xy(tip) + " " + xy(left) +
            " " + xy(right) + "\"/>\n";
  }

  // A dimension line from a to b, arrowheads inside pointing at both ends.
  void dimension(Point a, Point b) {
    line(a, b, "thin");
    arrowhead(a, b);
    arrowhead(b, a);
  }

  // A vertical dimension too short for arrowheads inside: they stand outside
  // its ends and point inwards, on short runs of the dimension line.
  void short_dimension(double x, double low, double high) {
    const double run = (kArrowLength + kOvershoot) / kScale;
    line({x, low - run}, {x, high + run}, "thin");
    arrowhead({x, low}, {x, low - run});
    arrowhead({x, high}, {x, high + run});
  }

  // An extension line from a feature at from, across to to and a little past
  // it, leaving a gap at the feature. Horizontal or vertical.
  void extension(Point from, Point to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy) * kScale;
    const double ux = dx / length;
    const double uy = dy / length;
    line({from.x + ux * kGap, from.y + uy * kGap},
         {to.x + ux * kOvershoot, to.y + uy * kOvershoot}, "thin");
  }

  // A letter centred on at, or set off to its left or right.
  enum class Side { centre, left, right };
  void letter(char c, Point at, Side side = Side::centre) {
    const char* anchor = side == Side::left    ? "end"
                         : side == Side::right ? "start"
                                               : "middle";
    const double shift = side == Side::left    ? -kLetterOffset
                         : side == Side::right ? kLetterOffset
                                               : 0;
    svg_ += "<text x=\"" + px((at.x - kLeft) * kScale + shift) + "\" y=\"" +
            px((kTop - at.y) * kScale + kLetterHalfHeight) +
            "\" text-anchor=\"" + anchor + "\">" + std::string(1, c) +
            "</text>\n";
  }

  const std::string& svg() const { return svg_; }

 private:
  std::string svg_;
};

std::string move(Point p) { return "M" + xy(p); }
std::string to(Point p) { return " L" + xy(p); }
// An arc of a circle of radius r in inches; long says whether it is the
// larger of the two arcs between its ends. Both arcs here run clockwise as
// seen with y upwards.
std::string arc(double r, bool long_way, Point end) {
  return " A" + px(r * kScale) + "," + px(r * kScale) + " 0 " +
         (long_way ? "1" : "0") + " 1 " + xy(end);
}
std::string circle(double r) {
  return move({0, r}) + arc(r, false, {0, -r}) + arc(r, false, {0, r}) + " Z";
}

constexpr const char* kStyle =
    "<style>\n"
    ".outline{stroke:#000;stroke-width:2;stroke-linejoin:round}\n"
    ".shaft{fill:url(#shaft-hatch)}\n"
    ".hub{fill:url(#hub-hatch);fill-rule:evenodd}\n"
    ".key{fill:#d6d6d6}\n"
    ".thin{stroke:#000;stroke-width:1;fill:none}\n"
    ".centre{stroke:#000;stroke-width:1;stroke-dasharray:18 4 3 4;fill:none}\n"
    ".phantom{stroke:#000;stroke-width:1;stroke-dasharray:5 4;fill:none}\n"
    ".arrow{fill:#000}\n"
    "text{font-family:'DejaVu Sans',Helvetica,Arial,sans-serif;"
    "font-size:22px;font-style:italic;fill:#000;"
    "stroke:#fff;stroke-width:5px;stroke-linejoin:round;paint-order:stroke}\n"
    "</style>\n";

// Section lines: 45 degrees one way for the shaft, the other way for the hub.
std::string hatch(const char* id, int degrees) {
  return std::string("<pattern id=\"") + id +
         "\" width=\"9\" height=\"9\" patternUnits=\"userSpaceOnUse\" "
         "patternTransform=\"rotate(" + std::to_string(degrees) +
         ")\"><rect width=\"9\" height=\"9\" fill=\"#fff\"/>"
         "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"9\" stroke=\"#8c8c8c\" "
         "stroke-width=\"1\"/></pattern>\n";
}

std::string key_drawing() {
  const keyway::KeyDepths depths = keyway::key_depths(kD, kK, kH, root);

  // Heights from the shaft's centre: the bottom of the circle (where M and N
  // start, on the centre line), the bottom of the keyseat, the chord where
  // the key's sides leave the circle, the top of the circle, and the top of
  // the hub keyway.
  const double r = kD / 2;
  const double bottom = -r;
  const double seat = bottom + depths.M;
  const double chord = r - depths.Y;
  const double top = bottom + kD;
  const double keyway_top = bottom + depths.N;
  const double side = kK / 2;
  const double hub = kHubDiameter * r;

  Drawing drawing;

  // The hub, with the bore and the keyway cut out of it; the shaft, with its
  // keyseat; the key standing in both.
  drawing.path(circle(hub) + " " + move({-side, chord}) +
                   to({-side, keyway_top}) + to({side, keyway_top}) +
                   to({side, chord}) + arc(r, true, {-side, chord}) + " Z",
               "hub outline");
  drawing.path(move({-side, chord}) + to({-side, seat}) + to({side, seat}) +
                   to({side, chord}) + arc(r, true, {-side, chord}) + " Z",
               "shaft outline");
  drawing.path(move({-side, seat}) + to({side, seat}) + to({side, keyway_top}) +
                   to({-side, keyway_top}) + " Z",
               "key outline");

  // The shaft's circle where the keyseat cuts it away, and the chord under
  // that arc: Y is the height between them.
  drawing.path(move({-side, chord}) + arc(r, false, {side, chord}), "phantom");
  drawing.line({-side, chord}, {side, chord}, "phantom");

  // Centre lines.
  const double centre_reach = hub + 0.06;
  drawing.line({0, -centre_reach}, {0, centre_reach}, "centre");
  drawing.line({-centre_reach, 0}, {centre_reach, 0}, "centre");

  // D: a diameter of the shaft, at an angle clear of the centre lines.
  const Point d_end{-r * std::cos(std::numbers::pi / 6),
                     r * std::sin(std::numbers::pi / 6)};
  drawing.dimension(d_end, {-d_end.x, -d_end.y});
  drawing.letter('D', {0.55 * d_end.x + 0.03, 0.55 * d_end.y + 0.06});

  // M and N: from the bottom of the shaft and bore, along the centre line,
  // to the bottom of the keyseat and to the top of the keyway. They share
  // their lower end, so each runs just beside the centre line.
  const double beside = 0.025;
  const double circle_at = -std::sqrt(r * r - beside * beside);
  drawing.dimension({-beside, circle_at}, {-beside, seat});
  drawing.dimension({beside, circle_at}, {beside, keyway_top});
  const double letters_at = -0.25;
  drawing.letter('M', {-beside, letters_at}, Drawing::Side::left);
  drawing.letter('N', {beside, letters_at}, Drawing::Side::right);

  // K: the key's width, above the hub.
  const double k_at = hub + 0.17;
  drawing.extension({-side, keyway_top}, {-side, k_at});
  drawing.extension({side, keyway_top}, {side, k_at});
  drawing.dimension({-side, k_at}, {side, k_at});
  drawing.letter('K', {0, k_at + 0.055});

  // On the left: Y from the chord to the top of the circle, and further out
  // H, the key's height.
  const double y_at = -0.87;
  const double h_at = -1.05;
  drawing.extension({-side, chord}, {y_at, chord});
  drawing.extension({0, top}, {y_at, top});
  drawing.short_dimension(y_at, chord, top);
  drawing.letter('Y', {y_at, (chord + top) / 2}, Drawing::Side::left);
  drawing.extension({-side, seat}, {h_at, seat});
  drawing.extension({-side, keyway_top}, {h_at, keyway_top});
  drawing.dimension({h_at, seat}, {h_at, keyway_top});
  drawing.letter('H', {h_at, (seat + keyway_top) / 2}, Drawing::Side::left);

  // On the right, on one line: Q from the bottom of the keyseat and R from
  // the top of the keyway, each to the top of the circle.
  const double qr_at = 0.87;
  drawing.extension({0, top}, {qr_at, top});
  drawing.extension({side, seat}, {qr_at, seat});
  drawing.extension({side, keyway_top}, {qr_at, keyway_top});
  drawing.dimension({qr_at, seat}, {qr_at, top});
  drawing.dimension({qr_at, top}, {qr_at, keyway_top});
  drawing.letter('Q', {qr_at, (seat + top) / 2}, Drawing::Side::right);
  drawing.letter('R', {qr_at, (top + keyway_top) / 2}, Drawing::Side::right);

  const std::string width = std::to_string(kWidth);
  const std::string height = std::to_string(kHeight);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width +
         "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
         "\">\n" + kStyle + "<defs>\n" + hatch("shaft-hatch", 45) +
         hatch("hub-hatch", -45) + "</defs>\n<rect width=\"" + width +
         "\" height=\"" + height + "\" fill=\"#fff\"/>\n" + drawing.svg() +
         "</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
  return pictures::write_picture(argc, argv, key_drawing());
}
