// embed-pictures OUTPUT.cpp PICTURE...: decodes the window's pictures at build time and writes
// them as C++ arrays of ARGB32 pixels, so the program shows them without decoding a file, and
// without Qt's image reader looking for its format plugins first. A picture drawn for a finer
// scale, "sqrt@1.5x.png", is listed under the name of its drawing at scale 1 with its scale.
// The pixels of all pictures form one array, scale by scale from 1 up: a window shows one scale,
// so the pages it reads lie together and the others are never loaded.
// It also writes the linear light of each 8-bit sRGB channel value, which the key pictures' masks
// are made with, so the program computes no power at start.
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TPicture {
    std::string Name;  // of the drawing at scale 1
    std::string Scale; // as the file name spells it
    double ScaleValue = 1;
    QImage Image;
};

// The exact double as C++ reads it back.
std::string HexFloat(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

std::string LinearLightTable() {
    std::string table = "const std::array<double, 256> LinearLight = {";
    for (int channel = 0; channel < 256; ++channel) {
        const double value = channel / 255.0;
        const double linear =
            value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        table += (channel % 4 == 0 ? "\n    " : " ") + HexFloat(linear) + ",";
    }
    return table + "\n};\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed-pictures OUTPUT.cpp PICTURE...\n");
        return 2;
    }
    static const QRegularExpression Scaled(
        QStringLiteral("^(.+)@([0-9]+(\\.[0-9]+)?)x(\\.[^.]+)$"));
    std::vector<TPicture> pictures;
    for (int i = 2; i < argc; ++i) {
        TPicture picture;
        picture.Image =
            QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (picture.Image.isNull()) {
            std::fprintf(stderr, "embed-pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        QString name = QFileInfo(QString::fromLocal8Bit(argv[i])).fileName();
        QString scale = QStringLiteral("1");
        if (const QRegularExpressionMatch match = Scaled.match(name); match.hasMatch()) {
            scale = match.captured(2);
            name = match.captured(1) + match.captured(4);
        }
        picture.Name = name.toStdString();
        picture.Scale = scale.toStdString();
        picture.ScaleValue = scale.toDouble();
        pictures.push_back(std::move(picture));
    }
    std::stable_sort(pictures.begin(), pictures.end(), [](const TPicture& a, const TPicture& b) {
        return a.ScaleValue != b.ScaleValue ? a.ScaleValue < b.ScaleValue : a.Name < b.Name;
    });

    std::string pixels = "constexpr std::uint32_t Pixels[] = {";
    std::string table;
    std::size_t offset = 0;
    for (const TPicture& picture : pictures) {
        const QImage& image = picture.Image;
        pixels += "\n    // " + picture.Name + " at " + picture.Scale;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                char pixel[24];
                std::snprintf(pixel, sizeof pixel, "%s0x%08X,", x % 8 == 0 ? "\n    " : " ",
                              line[x]);
                pixels += pixel;
            }
        }
        table += "    {\"" + picture.Name + "\", " + picture.Scale + ", " +
                 std::to_string(image.width()) + ", " + std::to_string(image.height()) +
                 ", Pixels + " + std::to_string(offset) + "},\n";
        offset += std::size_t(image.width()) * std::size_t(image.height());
    }
    pixels += "\n};\n";

    std::ofstream output(argv[1], std::ios::binary);
    output << "// Made by embed-pictures from the window's pictures at build time.\n"
              "#include \"PictureData.h\"\n\n"
              "namespace quorvel {\n\nnamespace {\n\n"
           << pixels << "\nconstexpr TPictureData Table[] = {\n"
           << table << "};\n\n} // namespace\n\n"
           << "const std::span<const TPictureData> PictureData(Table);\n\n"
           << LinearLightTable() << "\n} // namespace quorvel\n";
    output.close();
    if (!output) {
        std::fprintf(stderr, "embed-pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
