#include "HalvexClient/Storage/StorageCoding.h"

#include "Engine/Core/Errors.h"
#include "Engine/Crypto/Encoding.h"

#include <fmt/format.h>
#include <lzma.h>

namespace Quorvane::Veltra::Halvex {
namespace {

constexpr std::uint32_t DictionarySize = 16384;
constexpr std::size_t PropertiesSize = 5;
constexpr std::size_t HeaderSize = PropertiesSize + 8;
constexpr std::uint64_t UnknownLength = UINT64_MAX;
/// What a damaged header may make the decoder reserve: room for the largest dictionary that encoders commonly choose.
constexpr std::uint64_t MaxDecoderMemory = 96 << 20;
constexpr std::size_t ChunkSize = 64 << 10;

class Coder {
public:
    Coder() = default;
    Coder(const Coder&) = delete;
    Coder& operator=(const Coder&) = delete;
    ~Coder() { lzma_end(&stream); }

    /// Runs over the whole input and appends to `output`. False when the data is damaged, or when `output` would grow
    /// by more than `limit`.
    bool Run(std::string_view input, std::string& output, std::uint64_t limit) {
        stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
        stream.avail_in = input.size();
        const std::size_t start = output.size();
        lzma_ret result = LZMA_OK;
        while (result == LZMA_OK) {
            const std::size_t done = output.size() - start;
            const std::size_t room = std::min<std::uint64_t>(ChunkSize, limit + 1 - done);
            output.resize(start + done + room);
            stream.next_out = reinterpret_cast<std::uint8_t*>(output.data() + start + done);
            stream.avail_out = room;
            result = lzma_code(&stream, LZMA_FINISH);
            output.resize(output.size() - stream.avail_out);
            if (output.size() - start > limit)
                return false;
        }
        return result == LZMA_STREAM_END;
    }

    lzma_stream stream = LZMA_STREAM_INIT;
};

void Check(lzma_ret result) {
    if (result != LZMA_OK)
        throw Error(fmt::format("The LZMA coder failed with {}.", static_cast<int>(result)));
}

std::uint64_t LengthIn(std::string_view header) {
    std::uint64_t length = 0;
    for (std::size_t i = HeaderSize; i-- > PropertiesSize;)
        length = (length << 8) | static_cast<std::uint8_t>(header[i]);
    return length;
}

} // namespace

std::string ClientWideKey(std::string_view key) {
    std::string encoded = "[my]/[client]/";
    for (const char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            encoded.push_back(c);
        else
            fmt::format_to(std::back_inserter(encoded), "_{:02X}", static_cast<std::uint8_t>(c));
    }
    return encoded;
}

std::string PackValue(std::string_view text) {
    lzma_options_lzma options{};
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT))
        throw Error("The LZMA preset is missing.");
    options.dict_size = DictionarySize;

    std::string packed(HeaderSize, '\0');
    lzma_filter properties{LZMA_FILTER_LZMA1, &options};
    Check(lzma_properties_encode(&properties, reinterpret_cast<std::uint8_t*>(packed.data())));
    for (std::size_t i = 0; i < 8; ++i)
        packed[PropertiesSize + i] = static_cast<char>(static_cast<std::uint64_t>(text.size()) >> (8 * i));

    // The length is known, so the stream needs no end marker.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    Coder encoder;
    Check(lzma_raw_encoder(&encoder.stream, filters));
    if (!encoder.Run(text, packed, UINT64_MAX - 1))
        throw Error("The LZMA encoder failed.");
    return ToBase64(packed);
}

std::optional<std::string> UnpackValue(std::string_view packed) {
    const std::optional<std::string> bytes = FromBase64(packed);
    if (!bytes || bytes->size() < HeaderSize)
        return std::nullopt;
    const std::uint64_t length = LengthIn(*bytes);
    if (length != UnknownLength && length > MaxUnpackedValueSize)
        return std::nullopt;

    Coder decoder;
    Check(lzma_alone_decoder(&decoder.stream, MaxDecoderMemory));
    std::string text;
    if (!decoder.Run(*bytes, text, std::min(length, MaxUnpackedValueSize)))
        return std::nullopt;
    return text;
}

} // namespace Quorvane::Veltra::Halvex
