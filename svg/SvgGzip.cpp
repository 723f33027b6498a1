/*
 * Recognises gzip data by its first two bytes and expands it in memory with zlib, one 64 KiB piece
 * at a time. Once the stream is set up, each way out calls inflateEnd before it refuses or
 * returns, as the code counts on Refuse not coming back.
 */
#include "svg/SvgGzip.h"

#include <zlib.h>

#include <string>

#include "svg/SvgRefusal.h"

namespace svg {

bool IsGzip(const QByteArray &bytes) { return bytes.startsWith("\x1f\x8b"); }

QByteArray Gunzip(const QByteArray &compressed, qint64 limit) {
  z_stream stream{};
  // 16 more window bits: a gzip header and trailer around the deflate stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    Refuse(0, FILLORA_TEXT("SvgReader", "it is a compressed SVG file (.svgz), and there is no "
                                        "memory to expand it"));
  }
  QByteArray out;
  const qint64 chunk = 64 * 1024;
  // zlib declares its input pointer without const, but inflate only reads through it.
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    const qint64 done = out.size();
    // Checked before the buffer grows, so the output passes the limit by at most one chunk.
    if (done > limit) {
      inflateEnd(&stream);
      Refuse(0, FILLORA_TEXT("SvgReader", "it is a compressed SVG file (.svgz) that expands to "
                                          "more than 16 MiB, the most a drawing's file can be"));
    }
    out.resize(done + chunk);
    stream.next_out = reinterpret_cast<Bytef *>(out.data() + done);
    stream.avail_out = static_cast<uInt>(chunk);
    result = inflate(&stream, Z_NO_FLUSH);
    // Cuts off what inflate left unused: with 1000 bytes still free, the piece adds 64,536.
    out.resize(done + chunk - stream.avail_out);
    // Each pass offers fresh room, so no progress with no input left means the stream was cut
    // short.
    if (result == Z_BUF_ERROR && stream.avail_in == 0) {
      inflateEnd(&stream);
      Refuse(0,
             FILLORA_TEXT("SvgReader",
                          "it is a compressed SVG file (.svgz) that ends before its drawing does"));
    }
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
      const std::string why = stream.msg ? stream.msg : "it is not gzip's";
      inflateEnd(&stream);
      Refuse(0,
             FILLORA_TEXT("SvgReader",
                          "it is a compressed SVG file (.svgz) whose compression is damaged (%1)")
                 .Arg(why));
    }
  }
  inflateEnd(&stream);
  // The last piece can cross the limit and end the stream at once, which leaves the loop before
  // its own check.
  if (out.size() > limit) {
    Refuse(0, FILLORA_TEXT("SvgReader", "it is a compressed SVG file (.svgz) that expands to "
                                        "more than 16 MiB, the most a drawing's file can be"));
  }
  return out;
}

} // namespace svg
