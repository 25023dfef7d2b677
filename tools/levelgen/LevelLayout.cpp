#include "LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace quillory {

namespace {

    constexpr double Pi = 3.14159265358979323846;
    constexpr int CardW = 52;
    constexpr int CardH = 80;
    // Cards stay on the table's felt inside its frame, below the row of the pile and the
    // undo box; the frame runs 6 pixels inside the felt panel, which stands at x 28 to
    // 772 and y 14 to 454.
    constexpr double Top = 104;
    constexpr double Bottom = 448;
    constexpr double Left = 34;
    constexpr double Right = 766;
    // The card screen shows the matches count and the clock on the table's lower edge;
    // no card may hide them.
    struct Zone {
        double left, top, right, bottom;
    };
    constexpr Zone Displays[] = {
        { 326, 438, 474, 488 },
        { 624, 436, 742, 488 },
    };
    // Where the stock and the undo box stand: centres of their rectangles.
    constexpr int PileX = 150;
    constexpr int PileY = 54;
    constexpr int UndoX = 712;
    constexpr int UndoY = 54;

    std::vector<double> numbers(std::istringstream& in)
    {
        std::vector<double> values;
        double v;
        while (in >> v)
            values.push_back(v);
        return values;
    }

    double arg(const std::vector<double>& a, size_t i, double fallback)
    {
        return i < a.size() ? a[i] : fallback;
    }

    void add(LevelLayout& level, double x, double y, double rotate)
    {
        level.cards.push_back({ x, y, rotate, {} });
    }

    // Each shape appends its cards in drawing order, bottom first.
    bool addShape(LevelLayout& level, const std::string& shape, const std::vector<double>& a)
    {
        if (shape == "card" && a.size() >= 2) {
            add(level, a[0], a[1], arg(a, 2, 0));
        } else if ((shape == "joker" || shape == "key" || shape == "lock" || shape == "magnet") && a.size() >= 2) {
            add(level, a[0], a[1], arg(a, 2, 0));
            level.cards.back().category = shape;
        } else if (shape == "row" && a.size() >= 4) {
            // row CX CY COUNT DX [DY] [ROTATE]
            const int n = static_cast<int>(a[2]);
            const double dy = arg(a, 4, 0);
            for (int i = 0; i < n; ++i) {
                double t = i - (n - 1) / 2.0;
                add(level, a[0] + t * a[3], a[1] + t * dy, arg(a, 5, 0));
            }
        } else if (shape == "grid" && a.size() >= 6) {
            // grid CX CY COLUMNS ROWS DX DY: rows from the top, each drawn over the one above.
            const int cols = static_cast<int>(a[2]);
            const int rows = static_cast<int>(a[3]);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c)
                    add(level, a[0] + (c - (cols - 1) / 2.0) * a[4], a[1] + (r - (rows - 1) / 2.0) * a[5], 0);
            }
        } else if (shape == "pyramid" && a.size() >= 5) {
            // pyramid CX BASEY ROWS DX DY: the widest row first, each row above covering
            // the gaps of the row below.
            const int rows = static_cast<int>(a[2]);
            for (int r = 0; r < rows; ++r) {
                const int n = rows - r;
                for (int i = 0; i < n; ++i)
                    add(level, a[0] + (i - (n - 1) / 2.0) * a[3], a[1] - r * a[4], 0);
            }
        } else if (shape == "tower" && a.size() >= 5) {
            // tower X Y COUNT DX DY [ROTATE STEP]: a stack, each card moved by (DX, DY).
            const int n = static_cast<int>(a[2]);
            for (int i = 0; i < n; ++i)
                add(level, a[0] + i * a[3], a[1] + i * a[4], i * arg(a, 5, 0));
        } else if (shape == "diamond" && a.size() >= 5) {
            // diamond CX CY ROWS DX DY: rows of 1, 2, ... up to the middle and back to 1,
            // from the top, each row drawn over the one above.
            const int rows = static_cast<int>(a[2]);
            const int middle = rows / 2;
            for (int r = 0; r < rows; ++r) {
                const int n = middle + 1 - std::abs(r - middle);
                for (int i = 0; i < n; ++i)
                    add(level, a[0] + (i - (n - 1) / 2.0) * a[3], a[1] + (r - middle) * a[4], 0);
            }
        } else if (shape == "vee" && a.size() >= 5) {
            // vee CX TOPY ROWS DX DY: the widest row (ROWS cards) at the top, each row below
            // one card shorter and drawn over the one above, like a bunch of grapes.
            const int rows = static_cast<int>(a[2]);
            for (int r = 0; r < rows; ++r) {
                const int n = rows - r;
                for (int i = 0; i < n; ++i)
                    add(level, a[0] + (i - (n - 1) / 2.0) * a[3], a[1] + r * a[4], 0);
            }
        } else if (shape == "wave" && a.size() >= 6) {
            // wave CX CY COUNT DX AMPLITUDE CYCLES: a row on a sine curve, each card turned
            // with the slope; CYCLES whole or half periods over the row.
            const int n = static_cast<int>(a[2]);
            const double span = std::max(1, n - 1);
            for (int i = 0; i < n; ++i) {
                const double t = i - (n - 1) / 2.0;
                const double phase = 2 * Pi * a[5] * i / span;
                const double slope = -a[4] * std::cos(phase) * 2 * Pi * a[5] / span / a[3];
                add(level, a[0] + t * a[3], a[1] - a[4] * std::sin(phase), std::atan(-slope) * 180.0 / Pi);
            }
        } else if (shape == "star" && a.size() >= 5) {
            // star CX CY OUTER INNER POINTS: POINTS cards on the outer radius with as many
            // on the inner radius between them, each turned with the ring. The inner ring is
            // drawn first, so the points lie on top and show their faces.
            const int points = static_cast<int>(a[4]);
            for (int pass = 1; pass >= 0; --pass) {
                for (int i = pass; i < 2 * points; i += 2) {
                    const double angle = 180.0 * i / points;
                    const double rad = angle * Pi / 180.0;
                    const double r = i % 2 == 0 ? a[2] : a[3];
                    add(level, a[0] - r * std::sin(rad), a[1] - r * std::cos(rad), angle);
                }
            }
        } else if ((shape == "ring" || shape == "fan") && a.size() >= 6) {
            // ring CX CY RADIUS COUNT FROM TO: cards on an arc, angles in degrees counted
            // counter-clockwise from straight up, each turned to follow the arc. A ring
            // leaves out the end point; a fan includes both ends.
            const int n = static_cast<int>(a[3]);
            const double from = a[4];
            const double to = a[5];
            const double steps = shape == "ring" ? n : std::max(1, n - 1);
            for (int i = 0; i < n; ++i) {
                const double angle = from + (to - from) * i / steps;
                const double rad = angle * Pi / 180.0;
                add(level, a[0] - a[2] * std::sin(rad), a[1] - a[2] * std::cos(rad), angle);
            }
        } else {
            return false;
        }
        return true;
    }

    std::string trim(const std::string& s)
    {
        size_t b = s.find_first_not_of(" \t\r");
        size_t e = s.find_last_not_of(" \t\r");
        return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    }

    std::string format(double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", std::round(v));
        return text;
    }

}

std::vector<LevelLayout> parseLevelLayouts(const std::string& text, const std::string& source,
    std::vector<std::string>& errors)
{
    std::vector<LevelLayout> levels;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto complain = [&](const std::string& what) {
        errors.push_back(source + ":" + std::to_string(lineNumber) + ": " + what);
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        if (line.front() == '[') {
            int number = 0;
            if (std::sscanf(line.c_str(), "[level %d]", &number) != 1 || number < 1) {
                complain("expected [level N]");
                continue;
            }
            levels.push_back({});
            levels.back().number = number;
            continue;
        }
        if (levels.empty()) {
            complain("a line before the first [level N]");
            continue;
        }
        LevelLayout& level = levels.back();
        size_t equals = line.find('=');
        if (equals != std::string::npos) {
            std::string key = trim(line.substr(0, equals));
            std::string value = trim(line.substr(equals + 1));
            int number = std::atoi(value.c_str());
            if (key == "seed")
                level.seed = number;
            else if (key == "difficulty")
                level.difficulty = number;
            else if (key == "stock")
                level.stock = number;
            else if (key == "undobox")
                level.undoBox = value != "no";
            else
                complain("unknown setting " + key);
            continue;
        }
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "special") {
            size_t index = 0;
            std::string category;
            in >> index >> category;
            if (index >= level.cards.size()
                || (category != "joker" && category != "key" && category != "lock" && category != "magnet")) {
                complain("special needs the index of an earlier card and joker, key, lock or magnet");
                continue;
            }
            level.cards[index].category = category;
            continue;
        }
        if (!addShape(level, word, numbers(in)))
            complain("unknown shape or missing numbers: " + line);
    }
    return levels;
}

std::string levelDocument(const LevelLayout& level)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?>\n";
    out << "<xui>\n";
    out << "  <kx:cardboard seed=\"" << level.seed << "\" difficulty=\"" << level.difficulty << "\">\n";
    for (const LayoutCard& card : level.cards) {
        out << "    <kx:card x=\"" << format(card.x - CardW / 2.0) << "\" y=\"" << format(card.y - CardH / 2.0)
            << "\" w=\"" << CardW << "\" h=\"" << CardH << "\"";
        double rotate = std::fmod(card.rotate, 360.0);
        if (std::fabs(rotate) > 0.01)
            out << " rotate=\"" << format(rotate) << "\"";
        out << " orientation=\"facedown\"";
        if (!card.category.empty())
            out << " category=\"" << card.category << "\"";
        out << "/>\n";
    }
    if (level.stock > 0) {
        // However tall the stock, the pile draws it rising only a few pixels, so every
        // stock stands in the same place.
        out << "    <kx:cardpile x=\"" << PileX << "\" y=\"" << PileY << "\" cards=\"" << level.stock
            << "\"/>\n";
    }
    if (level.undoBox)
        out << "    <kx:undobox x=\"" << UndoX << "\" y=\"" << UndoY << "\" alignment=\"horizontal\" spacing=\"0\"/>\n";
    out << "  </kx:cardboard>\n";
    out << "</xui>\n";
    return out.str();
}

std::vector<std::string> checkLayoutBounds(const LevelLayout& level)
{
    std::vector<std::string> problems;
    const std::string where = "level " + std::to_string(level.number);
    if (level.seed == 0)
        problems.push_back(where + ": the seed must not be 0, or every deal differs");
    for (size_t i = 0; i < level.cards.size(); ++i) {
        const LayoutCard& card = level.cards[i];
        const double rad = std::round(card.rotate) * Pi / 180.0;
        const double halfW = (CardW * std::fabs(std::cos(rad)) + CardH * std::fabs(std::sin(rad))) / 2.0;
        const double halfH = (CardW * std::fabs(std::sin(rad)) + CardH * std::fabs(std::cos(rad))) / 2.0;
        const double x = std::round(card.x);
        const double y = std::round(card.y);
        if (x - halfW < Left || x + halfW > Right || y - halfH < Top || y + halfH > Bottom)
            problems.push_back(where + ": card " + std::to_string(i) + " at (" + format(card.x) + ", "
                + format(card.y) + ") leaves the board area");
        for (const Zone& zone : Displays) {
            if (x + halfW > zone.left && x - halfW < zone.right && y + halfH > zone.top && y - halfH < zone.bottom)
                problems.push_back(where + ": card " + std::to_string(i) + " at (" + format(card.x) + ", "
                    + format(card.y) + ") hides the matches count or the clock");
        }
    }
    return problems;
}

}
