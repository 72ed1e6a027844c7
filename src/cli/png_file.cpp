/*
 * Turns a Bitmap into PNG bytes in memory with libpng and, for a file, writes them through
 * ReplacingFile. Pixels are split into 8-bit red, green and blue rows and encoded by encodeRows,
 * whose write callback appends to a vector the caller owns. In both encodePng and writePng an
 * empty vector stands for a failed encoding.
 */
#include "cli/png_file.h"

#include "image/image.h"
#include "core/replacing_file.h"

#include <png.h>

#include <csetjmp>

namespace plinth::cli {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Each Rgb holds red in bits 16..23, green in 8..15 and blue in 0..7: 0x123456 gives the bytes
// 0x12, 0x34, 0x56, and the png_byte conversion drops any higher bits.
std::vector<png_byte> rgbBytes(const Bitmap& bitmap) {
    std::vector<png_byte> rgb;
    rgb.reserve(bitmap.pixels().size() * 3);
    for (Rgb pixel : bitmap.pixels()) {
        rgb.push_back(png_byte(pixel >> 16));
        rgb.push_back(png_byte(pixel >> 8));
        rgb.push_back(png_byte(pixel));
    }
    return rgb;
}

// libpng reports errors by longjmp: nothing with a destructor is made between setjmp and
// the end of the encoding, the two buffers are the caller's.
bool encodeRows(const std::vector<png_byte>& rgb, int width, int height,
                std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error jumps back here with setjmp returning non-zero; both structs are destroyed,
    // and encodePng clears whatever partial output the vector holds.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgb.data() + std::size_t(y) * std::size_t(width) * 3);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap) {
    std::vector<std::uint8_t> out;
    if (!encodeRows(rgbBytes(bitmap), bitmap.width(), bitmap.height(), out)) out.clear();
    return out;
}

int writePng(const Bitmap& bitmap, const std::string& path) {
    const std::vector<std::uint8_t> png = encodePng(bitmap);
    ReplacingFile file(path);
    if (png.empty()) return io::DiskFull; // libpng fails only when memory runs out
    file.write(png);
    return file.commit();
}

} // namespace plinth::cli
