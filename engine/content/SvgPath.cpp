/*
 * Turns the text of SVG path data into a list of absolute move, line, cubic and close commands.
 * One cursor runs over the text: run() takes a command letter, runCommand() repeats it for each
 * set of arguments, and runSegment() reads the numbers and passes them to a step that emits the
 * result. Between segments the parser keeps the current point and the last control point, from
 * which relative coordinates and smooth curves are worked out. The first fault throws, so a caller
 * gets the whole path or nothing.
 */
#include "engine/content/SvgPath.hpp"

#include <cmath>
#include <optional>

#include "engine/core/DecimalNumber.hpp"

namespace engine {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }

// Good for one run only: the cursor is not rewound, and run() moves the commands out.
class PathParser {
public:
    explicit PathParser(std::string_view data) : d_(data) {}

    std::vector<PathCommand> run() {
        skipSpace();
        if (atEnd()) return {};
        // Later commands start from the current point, so the first one has to set it. A leading
        // "m" counts from (0, 0) and so acts like "M".
        if (d_[pos_] != 'M' && d_[pos_] != 'm') fail("expected a moveto command (M or m)");
        while (!atEnd()) {
            char letter = d_[pos_];
            if (!isCommandLetter(letter)) fail("expected a command letter");
            commandStart_ = pos_++;
            runCommand(letter);
            // Needed after a close, which reads no arguments and so skips no spaces behind itself.
            // A number there, as in "Z 5", then fails as a missing command letter.
            skipSpace();
        }
        return std::move(out_);
    }

private:
    static bool isCommandLetter(char c) {
        switch (c) {
        case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
        case 'C': case 'c': case 'S': case 's': case 'Q': case 'q': case 'T': case 't':
        case 'A': case 'a': case 'Z': case 'z':
            return true;
        default:
            return false;
        }
    }

    bool atEnd() const { return pos_ >= d_.size(); }

    [[noreturn]] void fail(const std::string& problem) const { throw PathSyntaxError(pos_, problem); }

    void skipSpace() {
        while (!atEnd() && isSpace(d_[pos_])) ++pos_;
    }

    // The separator after an argument: spaces with at most one comma.
    void skipSeparator() {
        skipSpace();
        // Takes one comma at most: in "1,,2" the second comma is left for number(), which rejects
        // it. The flag tells runCommand() whether a comma was the last thing read.
        commaPending_ = !atEnd() && d_[pos_] == ',';
        if (commaPending_) {
            ++pos_;
            skipSpace();
        }
    }

    bool numberFollows() const {
        if (atEnd()) return false;
        char c = d_[pos_];
        return isDigit(c) || c == '.' || c == '-' || c == '+';
    }

    // Stops at the first character that cannot continue the number, so no separator is needed:
    // "10-5" reads as 10 and -5, and "1.5.5" as 1.5 and .5.
    double number() {
        size_t begin = pos_;
        if (!atEnd() && (d_[pos_] == '+' || d_[pos_] == '-')) ++pos_;
        size_t digits = 0;
        for (; !atEnd() && isDigit(d_[pos_]); ++pos_) ++digits;
        if (!atEnd() && d_[pos_] == '.')
            for (++pos_; !atEnd() && isDigit(d_[pos_]); ++pos_) ++digits;
        if (digits == 0) {
            // Back to the start, so the offset reported is that of the number and not of a sign or
            // point already passed.
            pos_ = begin;
            fail("expected a number");
        }
        if (!atEnd() && (d_[pos_] == 'e' || d_[pos_] == 'E')) {
            ++pos_;
            if (!atEnd() && (d_[pos_] == '+' || d_[pos_] == '-')) ++pos_;
            if (atEnd() || !isDigit(d_[pos_])) fail("expected the digits of an exponent");
            while (!atEnd() && isDigit(d_[pos_])) ++pos_;
        }
        // parseDecimal() refuses a leading '+', which path data allows.
        size_t from = d_[begin] == '+' ? begin + 1 : begin;
        std::optional<double> value = parseDecimal(d_.substr(from, pos_ - from));
        if (!value) {
            pos_ = begin;
            fail("number out of range");
        }
        skipSeparator();
        return *value;
    }

    // Reads a single character, so flags may run into what follows: in "0110" the flags are 0 and
    // 1, and the next number is 10.
    bool flag() {
        if (atEnd() || (d_[pos_] != '0' && d_[pos_] != '1')) fail("expected a flag (0 or 1)");
        bool value = d_[pos_++] == '1';
        skipSeparator();
        return value;
    }

    // x and y are read in separate statements because the order of the text matters. The current
    // point stays put until the segment is emitted, so all points of one relative curve count from
    // the same origin.
    Point point(bool relative) {
        double x = number();
        double y = number();
        return relative ? current_ + Point{x, y} : Point{x, y};
    }

    void runCommand(char letter) {
        skipSpace();
        bool relative = letter >= 'a';
        char op = relative ? char(letter - 'a' + 'A') : letter;
        if (op == 'Z') {
            emit({PathCommand::Op::Close, {}});
            // A command after the close goes on from the subpath's start, not from the last point
            // drawn.
            current_ = subpathStart_;
            previous_ = Previous::Other;
            return;
        }
        // Runs at least once, so a letter without arguments fails. "M0 0 10 0" gives a move to (0,
        // 0), then a line to (10, 0); after "m" the extra pairs stay relative.
        do {
            runSegment(op, relative);
            // A moveto's extra coordinate pairs are implicit linetos.
            if (op == 'M') op = 'L';
        } while (numberFollows());
        // A comma promises another argument: "L1 2," followed by a letter or the end is an error.
        if (commaPending_) fail("expected a number");
    }

    void runSegment(char op, bool relative) {
        switch (op) {
        case 'M': {
            Point p = point(relative);
            emit({PathCommand::Op::Move, {p}});
            current_ = subpathStart_ = p;
            previous_ = Previous::Other;
            return;
        }
        case 'L':
            lineTo(point(relative));
            return;
        case 'H': {
            double x = number();
            lineTo({relative ? current_.x + x : x, current_.y});
            return;
        }
        case 'V': {
            double y = number();
            lineTo({current_.x, relative ? current_.y + y : y});
            return;
        }
        case 'C': {
            Point c1 = point(relative), c2 = point(relative), p = point(relative);
            cubicTo(c1, c2, p);
            return;
        }
        case 'S': {
            // Only a preceding cubic lends its control point; after anything else the first
            // control point is the current point. Case T does the same for quadratics.
            Point c1 = previous_ == Previous::Cubic ? reflected() : current_;
            Point c2 = point(relative), p = point(relative);
            cubicTo(c1, c2, p);
            return;
        }
        case 'Q': {
            Point q = point(relative), p = point(relative);
            quadTo(q, p);
            return;
        }
        case 'T': {
            Point q = previous_ == Previous::Quad ? reflected() : current_;
            quadTo(q, point(relative));
            return;
        }
        case 'A': {
            double rx = number(), ry = number(), rotation = number();
            bool large = flag(), sweep = flag();
            arcTo(rx, ry, rotation, large, sweep, point(relative));
            return;
        }
        }
    }

    // The last control point mirrored through the current point: with the current point at (10, 0)
    // and the control at (8, 3) it is (12, -3), which keeps the tangent continuous.
    Point reflected() const { return current_ + (current_ - lastControl_); }

    void lineTo(Point p) {
        emit({PathCommand::Op::Line, {p}});
        current_ = p;
        previous_ = Previous::Other;
    }

    void cubicTo(Point c1, Point c2, Point p) {
        emit({PathCommand::Op::Cubic, {c1, c2, p}});
        current_ = p;
        lastControl_ = c2;
        previous_ = Previous::Cubic;
    }

    // The cubic that traces the same parabola.
    void quadTo(Point q, Point p) {
        // Each cubic control lies two thirds of the way from an end to the quadratic's control:
        // from (0, 0) to (6, 0) with q at (3, 3) they are (2, 2) and (4, 2).
        Point c1 = current_ + (2.0 / 3.0) * (q - current_);
        Point c2 = p + (2.0 / 3.0) * (q - p);
        emit({PathCommand::Op::Cubic, {c1, c2, p}});
        current_ = p;
        // Keeps the quadratic's own control, not c2, because a following T reflects that one.
        lastControl_ = q;
        previous_ = Previous::Quad;
    }

    // Endpoint to centre parameterisation, then one cubic per quarter turn at most.
    void arcTo(double rx, double ry, double rotationDeg, bool large, bool sweep, Point p) {
        Point p0 = current_;
        if (p0 == p) {
            previous_ = Previous::Other;
            return;
        }
        rx = std::abs(rx);
        ry = std::abs(ry);
        if (rx == 0 || ry == 0) {
            lineTo(p);
            return;
        }
        double phi = rotationDeg * M_PI / 180.0;
        double cs = std::cos(phi), sn = std::sin(phi);
        double hx = (p0.x - p.x) / 2, hy = (p0.y - p.y) / 2;
        // Half the chord, turned into the ellipse's own axes, where the ellipse equation has no
        // mixed term.
        double x1 = cs * hx + sn * hy, y1 = -sn * hx + cs * hy;
        double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        // Above 1 the radii are too short to span the chord, so both grow by the same factor until
        // they just do: radii of 1 over a chord of 4 give lambda 4 and become 2. The centre is
        // then the chord's midpoint, as coef is 0.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        double coef = lambda < 1 ? std::sqrt(1 / lambda - 1) : 0;
        // Two ellipses pass through both ends; this sign picks the centre that suits the two
        // flags.
        if (large == sweep) coef = -coef;
        double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
        double cx = cs * cxp - sn * cyp + (p0.x + p.x) / 2;
        double cy = sn * cxp + cs * cyp + (p0.y + p.y) / 2;
        double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry;
        double vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
        double start = std::atan2(uy, ux);
        double sweepAngle = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        // atan2 gives the turn within half a circle either way; a full turn is added or taken off
        // so that its sign agrees with the sweep flag.
        if (!sweep && sweepAngle > 0) sweepAngle -= 2 * M_PI;
        if (sweep && sweepAngle < 0) sweepAngle += 2 * M_PI;

        auto at = [&](double t) {
            return Point{cx + rx * cs * std::cos(t) - ry * sn * std::sin(t),
                         cy + rx * sn * std::cos(t) + ry * cs * std::sin(t)};
        };
        auto tangent = [&](double t) {
            return Point{-rx * cs * std::sin(t) - ry * sn * std::cos(t),
                         -rx * sn * std::sin(t) + ry * cs * std::cos(t)};
        };
        // The small allowance keeps a quarter turn that rounding left slightly too wide from being
        // split in two.
        int segments = std::max(1, int(std::ceil(std::abs(sweepAngle) / (M_PI / 2) - 1e-9)));
        double step = sweepAngle / segments;
        // Length of the control arms relative to the tangent, about 0.5523 for a quarter turn. It
        // is negative when step is, so the same formula serves both directions.
        double k = 4.0 / 3.0 * std::tan(step / 4);
        for (int i = 0; i < segments; ++i) {
            double t1 = start + i * step, t2 = t1 + step;
            // The last piece ends on the given point itself, so rounding opens no gap before the
            // next segment.
            Point end = i + 1 == segments ? p : at(t2);
            emit({PathCommand::Op::Cubic, {at(t1) + k * tangent(t1), at(t2) - k * tangent(t2), end}});
        }
        current_ = p;
        previous_ = Previous::Other;
    }

    // Finite arguments can still overflow when added, as with a relative 1e308 from 1e308. The
    // cursor is past the arguments by now, so the fault is placed at the command's letter.
    void emit(const PathCommand& command) {
        for (const Point& pt : command.p)
            if (!std::isfinite(pt.x) || !std::isfinite(pt.y))
                throw PathSyntaxError(commandStart_, "coordinates out of range");
        out_.push_back(command);
    }

    enum class Previous { Other, Cubic, Quad };

    std::string_view d_;
    size_t pos_ = 0;
    size_t commandStart_ = 0;
    bool commaPending_ = false;
    Point current_, subpathStart_, lastControl_;
    Previous previous_ = Previous::Other;
    std::vector<PathCommand> out_;
};

}  // namespace

std::vector<PathCommand> parseSvgPath(std::string_view data) { return PathParser(data).run(); }

}  // namespace engine
