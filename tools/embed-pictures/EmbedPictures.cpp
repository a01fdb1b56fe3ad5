// embed-pictures OUTPUT.cpp PICTURE...: decodes the window's pictures at build time and writes
// them as C++ arrays of ARGB32 pixels, so the program shows them without decoding a file, and
// without Qt's image reader looking for its format plugins first. A picture drawn for a finer
// scale, "sqrt@1.5x.png", is listed under the name of its drawing at scale 1 with its scale.
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed-pictures OUTPUT.cpp PICTURE...\n");
        return 2;
    }
    static const QRegularExpression Scaled(
        QStringLiteral("^(.+)@([0-9]+(\\.[0-9]+)?)x(\\.[^.]+)$"));
    std::string arrays;
    std::string table;
    for (int i = 2; i < argc; ++i) {
        const QImage image =
            QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "embed-pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        QString name = QFileInfo(QString::fromLocal8Bit(argv[i])).fileName();
        QString scale = QStringLiteral("1");
        if (const QRegularExpressionMatch match = Scaled.match(name); match.hasMatch()) {
            scale = match.captured(2);
            name = match.captured(1) + match.captured(4);
        }
        const std::string array = "Pixels" + std::to_string(i - 2);
        arrays += "constexpr std::uint32_t " + array + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                char pixel[24];
                std::snprintf(pixel, sizeof pixel, "%s0x%08X,", x % 8 == 0 ? "\n    " : " ",
                              line[x]);
                arrays += pixel;
            }
        }
        arrays += "\n};\n";
        table += "    {\"" + name.toStdString() + "\", " + scale.toStdString() + ", " +
                 std::to_string(image.width()) + ", " + std::to_string(image.height()) + ", " +
                 array + "},\n";
    }
    std::ofstream output(argv[1], std::ios::binary);
    output << "// Made by embed-pictures from the window's pictures at build time.\n"
              "#include \"PictureData.h\"\n\n"
              "namespace quorvel {\n\nnamespace {\n\n"
           << arrays << "\nconstexpr TPictureData Table[] = {\n"
           << table << "};\n\n} // namespace\n\n"
           << "const std::span<const TPictureData> PictureData(Table);\n\n"
              "} // namespace quorvel\n";
    output.close();
    if (!output) {
        std::fprintf(stderr, "embed-pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
