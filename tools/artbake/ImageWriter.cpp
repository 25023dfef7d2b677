#include "ImageWriter.h"

#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <unistd.h>
#include <vector>

namespace quillory {

ImageWriter::ImageWriter(std::string folder)
    : m_folder(std::move(folder))
{
}

bool ImageWriter::commit(const std::string& temporary, const std::string& name, bool written)
{
    if (written && std::rename(temporary.c_str(), (m_folder + "/" + name).c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    std::fprintf(stderr, "quillory-bake-art: could not write %s/%s\n", m_folder.c_str(), name.c_str());
    ++m_failures;
    return false;
}

bool ImageWriter::writePng(const Canvas& canvas, const std::string& name)
{
    std::string temporary = m_folder + "/." + name + ".part";
    cairo_surface_flush(canvas.surface());
    bool written = canvas.ok() && cairo_surface_write_to_png(canvas.surface(), temporary.c_str()) == CAIRO_STATUS_SUCCESS;
    return commit(temporary, name, written);
}

bool ImageWriter::writeJpeg(const Canvas& canvas, const std::string& name, int quality)
{
    std::string temporary = m_folder + "/." + name + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return commit(temporary, name, false);
    cairo_surface_flush(canvas.surface());
    const uint8_t* data = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());

    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(canvas.width());
    info.image_height = static_cast<JDIMENSION>(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(canvas.width()) * 3);
    while (info.next_scanline < info.image_height) {
        // Cairo keeps native-endian 0xAARRGGBB words.
        auto words = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(info.next_scanline) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            row[x * 3] = static_cast<JSAMPLE>((words[x] >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<JSAMPLE>((words[x] >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<JSAMPLE>(words[x] & 0xFF);
        }
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    written = (std::fclose(file) == 0) && written;
    return commit(temporary, name, written);
}

bool ImageWriter::writeText(const std::string& text, const std::string& name)
{
    std::string temporary = m_folder + "/." + name + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return commit(temporary, name, false);
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = (std::fclose(file) == 0) && written;
    return commit(temporary, name, written);
}

}
