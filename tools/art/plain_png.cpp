// Writes a PNG again without row filters: plain-png IN OUT
// The game's pictures are mostly flat colour, which compresses about as well without filters,
// and reading them back is then several times quicker. The pixels stay exactly as they were.

#include <png.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: plain-png IN OUT\n");
    return 2;
  }
  FILE* in = std::fopen(argv[1], "rb");
  if (!in) {
    std::perror(argv[1]);
    return 1;
  }
  // libpng's own error handler prints the fault and stops the program.
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(reader);
  png_init_io(reader, in);
  png_read_png(reader, info, PNG_TRANSFORM_IDENTITY, nullptr);
  std::fclose(in);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(reader, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  png_bytepp rows = png_get_rows(reader, info);

  FILE* out = std::fopen(argv[2], "wb");
  if (!out) {
    std::perror(argv[2]);
    return 1;
  }
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop written = png_create_info_struct(writer);
  png_init_io(writer, out);
  png_set_IHDR(writer, written, width, height, depth, colour, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_colorp palette = nullptr;
  int colours = 0;
  if (png_get_PLTE(reader, info, &palette, &colours))
    png_set_PLTE(writer, written, palette, colours);
  png_bytep alpha = nullptr;
  int alphas = 0;
  png_color_16p key = nullptr;
  if (png_get_tRNS(reader, info, &alpha, &alphas, &key))
    png_set_tRNS(writer, written, alpha, alphas, key);
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(writer, 9);
  png_write_info(writer, written);
  png_write_image(writer, rows);
  png_write_end(writer, nullptr);
  const bool closed = std::fclose(out) == 0;
  png_destroy_write_struct(&writer, &written);
  png_destroy_read_struct(&reader, &info, nullptr);
  return closed ? 0 : 1;
}
