// A picture being drawn: cairo behind short, chainable calls. A shape is added to the path, then filled or stroked.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <cairo.h>

#include "art/draw/Color.h"
#include "art/draw/Geometry.h"

namespace art {

/// A flat colour or a gradient with evenly spaced colours.
class Brush {
public:
    Brush(Color color);
    static Brush linear(Point from, Point to, const std::vector<Color>& colors);
    static Brush vertical(Box box, const std::vector<Color>& colors);
    static Brush horizontal(Box box, const std::vector<Color>& colors);
    static Brush radial(Point center, double radius, const std::vector<Color>& colors);

    cairo_pattern_t* pattern() const { return _pattern.get(); }

private:
    Brush(cairo_pattern_t* pattern, const std::vector<Color>& colors);

    std::shared_ptr<cairo_pattern_t> _pattern;
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    Box box() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    cairo_t* context() const { return _context.get(); }
    /// Premultiplied ARGB, row after row.
    std::span<std::uint32_t> pixels() const;

    Canvas& move(Point to);
    Canvas& line(Point to);
    Canvas& curve(Point control, Point to);
    Canvas& curve(Point first, Point second, Point to);
    Canvas& close();
    Canvas& polygon(const std::vector<Point>& corners);
    /// A closed, rounded outline that follows the corners without touching them.
    Canvas& blob(const std::vector<Point>& corners);
    Canvas& rect(Box box, double radius = 0);
    Canvas& circle(Point center, double radius);
    Canvas& ellipse(Point center, double radiusX, double radiusY);
    Canvas& arc(Point center, double radius, double from, double to);
    Canvas& star(Point center, double outer, double inner, int points, double angle = 0);

    Canvas& fill(const Brush& brush);
    Canvas& stroke(const Brush& brush, double width);
    /// Fills the path inside a contour of the given width.
    Canvas& outlined(const Brush& brush, Color contour, double width);
    Canvas& clip();
    /// A soft round patch of light.
    Canvas& glow(Point center, double radius, Color color);
    Canvas& draw(const Canvas& source, Point at = {}, double alpha = 1);
    Canvas& draw(const Canvas& source, Box into);

    Canvas& translate(Point by);
    Canvas& scale(double x, double y);
    Canvas& rotate(double angle);

    /// Undoes, when it ends, the moves and clips made since it began.
    class Scope {
    public:
        explicit Scope(Canvas& canvas) : _context(canvas.context()) { cairo_save(_context); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { cairo_restore(_context); }

    private:
        cairo_t* _context;
    };

    /// The smallest box that holds all that is visible.
    Box inkBox() const;
    Canvas cropped(Box box) const;
    /// The picture's shape in one colour, blurred by a radius.
    Canvas silhouette(Color color, int blur) const;
    void desaturate();

    std::string toPng() const;
    std::string toJpeg() const;

private:
    int _width;
    int _height;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> _surface;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> _context;
};

}  // namespace art
