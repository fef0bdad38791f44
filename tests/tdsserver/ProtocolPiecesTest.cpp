// Unit tests of the server's parts that FreeTDS does not reach in the
// end-to-end tests: odd text, parameter forms FreeTDS never sends, malformed
// input, packet framing at its edges, and the T-SQL rewrites.
#include "Bytes.h"
#include "ExactTypes.h"
#include "Login.h"
#include "PacketIo.h"
#include "RequestParser.h"
#include "SqlTranslator.h"
#include "TextCodec.h"
#include "TokenWriter.h"
#include "UnionTyping.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace scribant::tds {
namespace {

// Gives the text as bytes, two for each UTF-16 unit and low byte first, as the tests below feed it
// to Utf16LeToUtf8. Units go through unchecked: the broken-input test needs a lone surrogate such
// as 0xD800 to reach the decoder just as it was written.
std::vector<uint8_t> Utf16Bytes(std::u16string_view text)
{
    ByteWriter out;
    out.Utf16(text);
    return out.Take();
}

// ---------------------------------------------------------------- text

TEST(TextCodec, RoundTripsUtf8ThroughUtf16)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The same table serves both directions, so each pair has to be an exact inverse. The emoji is
    // four bytes in UTF-8 and two units in UTF-16, which tells byte, unit and character counts
    // apart. The empty string has to come back empty.
    const Case cases[] = {
        {"Staff", u"Staff"},
        {"O'Brien", u"O'Brien"},
        {"员工编号", u"员工编号"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // outside the BMP: a surrogate pair
        {"", u""},
    };
    // The encoder is compared with the expected units and the decoder starts from those expected
    // units, not from the encoder's result. A mistake in one direction therefore cannot hide one
    // in the other.
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16LeToUtf8(Utf16Bytes(c.utf16)), c.utf8) << c.utf8;
    }
}

// Bad input costs a U+FFFD at the place of the damage, and the text around it survives. How many
// marks come out is part of what is checked, since it shows how far the decoder skips after an
// error.
TEST(TextCodec, ReplacesBrokenInputInsteadOfFailing)
{
    // These three bytes are U+FFFD in UTF-8, the form in which the decoder has to return the mark.
    const std::string replacement = "\xEF\xBF\xBD";
    // The literal is split after \xFF because a hex escape takes every hex digit that follows:
    // written together, the b would become part of the escape.
    EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong '/'
    EXPECT_EQ(Utf8ToUtf16("\xE4\xB8"), u"\uFFFD");        // cut short
    EXPECT_EQ(Utf16LeToUtf8(Utf16Bytes(u"x\xD800y")), "x" + replacement + "y");  // lone high surrogate
    EXPECT_EQ(Utf16LeToUtf8(Utf16Bytes(u"\xDC00")), replacement);               // lone low surrogate
}

TEST(TextCodec, DecodesVarcharDataInTheCollationsCodePage)
{
    // The second argument is a Windows locale id, from which the code page follows. Under 0x0804
    // two bytes make one Chinese character, so four bytes give two characters. Under 0x0409 the
    // single byte 0xE9 is é, which takes two bytes in the UTF-8 result.
    const std::vector<uint8_t> gbk = {0xD4, 0xB1, 0xB9, 0xA4};  // 员工
    EXPECT_EQ(CodePageToUtf8(gbk, 0x0804), "员工");
    const std::vector<uint8_t> latin = {'C', 0xE9};
    EXPECT_EQ(CodePageToUtf8(latin, 0x0409), "Cé");
}

// ---------------------------------------------------------------- login

// Scrambles a password as a client does: swap nibbles, then XOR 0xA5.
std::vector<uint8_t> Scramble(std::u16string_view password)
{
    // The 's' of a password is 0x73: its nibbles swapped give 0x37, and the XOR with 0xA5 gives
    // 0x92. The shift is done in int and leaves bits above the low byte, which the cast drops. The
    // zero high byte of an ASCII character becomes 0xA5, so the scrambling has to run over the
    // UTF-16 bytes and not over characters.
    std::vector<uint8_t> bytes = Utf16Bytes(password);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>((b << 4 | b >> 4) ^ 0xA5);
    return bytes;
}

// A LOGIN7 record with the given names; every other variable field is empty.
std::vector<uint8_t> Login7(uint32_t version, std::u16string_view user, std::u16string_view password,
                            std::u16string_view database)
{
    // The fixed part is 36 bytes of numbers, nine offset and length pairs of 4 bytes each, and 22
    // more bytes that are left zero: 36 + 36 + 22 = 94. Variable data starts right behind it, and
    // every offset counts from the start of the record.
    constexpr uint16_t kFixed = 94;
    std::vector<uint8_t> variable;
    // A field that is not put below stays at offset 94 with length 0, which is a valid empty
    // field.
    std::vector<std::pair<uint16_t, uint16_t>> fields(9, {kFixed, 0});  // host .. database
    // The offset has to be taken before the bytes are appended. The length is in characters while
    // the data is in bytes: for user "sa" the pair is (94, 2), yet the 4 bytes move the next field
    // to 98. An 11-character password then puts the database at 98 + 22 = 120.
    auto put = [&](size_t index, const std::vector<uint8_t>& bytes, size_t characters) {
        fields[index] = {static_cast<uint16_t>(kFixed + variable.size()), static_cast<uint16_t>(characters)};
        variable.insert(variable.end(), bytes.begin(), bytes.end());
    };
    // The index is the field's place in the record's table, where host name is 0, user name 1,
    // password 2 and database 8. The order of these calls decides just where the data lies, not
    // which field it belongs to.
    put(1, Utf16Bytes(user), user.size());
    put(2, Scramble(password), password.size());
    put(8, Utf16Bytes(database), database.size());

    // The total length comes first and covers the variable data too, so the record can be written
    // out once all fields have been put.
    ByteWriter out;
    out.U32(static_cast<uint32_t>(kFixed + variable.size()));
    out.U32(version);
    out.U32(8192);  // packet size
    for (int i = 0; i < 5; ++i) out.U32(0);  // program version .. time zone
    out.U32(0x0804);                        // client locale
    // The pairs go out in index order, which takes the record from byte 36 to byte 72. The zero
    // padding after it must stop at 94 exactly, or each offset worked out above would point to the
    // wrong bytes.
    for (auto [offset, length] : fields) {
        out.U16(offset);
        out.U16(length);
    }
    while (out.Size() < kFixed) out.U8(0);  // client id, SSPI, attach file, change password
    out.Append(variable);
    return out.Take();
}

TEST(Login7, ReadsTheFieldsTheServerChecks)
{
    // Password and database mix ASCII with Chinese, so a length read as bytes instead of
    // characters would cut them short. The password also shows that unscrambling happens before
    // the text is decoded.
    LoginRequest login = ParseLogin7(Login7(0x74000004, u"sa", u"Secret#1 密码", u"员工库"));
    EXPECT_EQ(login.version.value, 0x74000004u);
    EXPECT_EQ(login.packetSize, 8192u);
    EXPECT_EQ(login.userName, "sa");
    EXPECT_EQ(login.password, "Secret#1 密码");
    EXPECT_EQ(login.database, "员工库");
}

TEST(Login7, RejectsRecordsThatDoNotHoldTogether)
{
    std::vector<uint8_t> good = Login7(0x71000001, u"sa", u"pw", u"master");
    // Sixty bytes end inside the table of offsets and lengths, while the length field at the front
    // still tells the size of the whole record.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 60);
    std::vector<uint8_t> fieldOutside = good;
    // The user name's pair starts at byte 40, after the host name's, so its length is at byte 42.
    // 0x7F makes it 127 characters, or 254 bytes from offset 94, in a record of 114 bytes.
    fieldOutside[42] = 0x7F;  // user name length far beyond the record
    // This record is well formed apart from its version number, so the version alone has to cause
    // the refusal.
    std::vector<uint8_t> notTds7 = Login7(0x05000000, u"sa", u"pw", u"master");
    for (const auto& record : {truncated, fieldOutside, notTds7})
        EXPECT_THROW(ParseLogin7(record), ProtocolError);
}

TEST(Prelogin, AnswersVersionAndNoEncryption)
{
    // The first two bytes are major and minor version and the next two the build with its high
    // byte first: 0x07F7 is 2039 and 0x07D0 is 2000. Each catalogue mode has to present its own
    // version.
    const std::pair<CatalogueMode, std::vector<uint8_t>> versions[] = {
        {CatalogueMode::SqlServer2000, {8, 0, 0x07, 0xF7, 0, 0}},  // 8.0.2039
        {CatalogueMode::SystemViews, {12, 0, 0x07, 0xD0, 0, 0}},   // 12.0.2000
    };
    for (const auto& [mode, version] : versions) {
        std::vector<uint8_t> reply = PreloginResponse(IdentityOf(mode));
        // Walk the option table: token, offset, length ... 0xFF.
        std::map<uint8_t, std::vector<uint8_t>> options;
        ByteReader table(reply);
        // Each table entry is five bytes: a token, then offset and length with the high byte
        // first, unlike the low-byte-first numbers of the login record. Offsets count from the
        // start of the reply, so the data is taken from the reply itself and not from the reader's
        // position.
        for (uint8_t token = table.U8(); token != 0xFF; token = table.U8()) {
            size_t offset = table.U16BE();
            size_t length = table.U16BE();
            // Ends the test before iterators beyond the reply are formed from a bad offset or
            // length.
            ASSERT_LE(offset + length, reply.size());
            options[token].assign(reply.begin() + static_cast<long>(offset),
                                  reply.begin() + static_cast<long>(offset + length));
        }
        // An option the reply lacks is created as an empty vector by the lookup, so it fails the
        // comparison and does not crash the test.
        EXPECT_EQ(options[0], version);
        EXPECT_EQ(options[1], std::vector<uint8_t>{2});  // encryption not supported
        EXPECT_EQ(options[4], std::vector<uint8_t>{0});  // no MARS
    }
}

// ---------------------------------------------------------------- requests

constexpr uint8_t kCollationGbk[5] = {0x04, 0x08, 0xD0, 0x00, 0x00};

// Builds RPC request bodies parameter by parameter.
class RpcBuilder {
public:
    // Methods append in call order and return the builder, so a chain reads like the body on the
    // wire. Nothing checks that order: a procedure comes first, then for each parameter its name,
    // type and value.
    explicit RpcBuilder(bool allHeaders)
    {
        if (allHeaders) {
            // Both lengths count themselves: the one header is 4 + 2 + 12 = 18 bytes, and the
            // total is 4 + 18 = 22. The twelve zero bytes are the content of the transaction
            // header.
            out_.U32(22);  // ALL_HEADERS: total, then one transaction header
            out_.U32(18);
            out_.U16(2);
            for (int i = 0; i < 12; ++i) out_.U8(0);
        }
    }
    RpcBuilder& ById(uint16_t id)
    {
        // 0xFFFF stands where a name's length would be and tells the parser that a procedure
        // number follows. The zero at the end holds the option flags, which come after a procedure
        // name as well.
        out_.U16(0xFFFF);
        out_.U16(id);
        out_.U16(0);
        return *this;
    }
    RpcBuilder& ByName(std::u16string_view name)
    {
        out_.U16(static_cast<uint16_t>(name.size()));
        out_.Utf16(name);
        out_.U16(0);
        return *this;
    }
    RpcBuilder& Name(std::u16string_view name, uint8_t status = 0)
    {
        // A parameter name has a one-byte length in characters, while a procedure name has a
        // two-byte one. Length 0 makes the parameter positional. Bit 0x01 of the status marks an
        // output parameter.
        out_.U8(static_cast<uint8_t>(name.size()));
        out_.Utf16(name);
        out_.U8(status);
        return *this;
    }
    RpcBuilder& Raw(std::initializer_list<uint8_t> bytes)
    {
        for (uint8_t b : bytes) out_.U8(b);
        return *this;
    }
    RpcBuilder& Bytes(const std::vector<uint8_t>& bytes)
    {
        out_.Append(bytes);
        return *this;
    }
    RpcBuilder& PlpNVarChar(std::u16string_view text, size_t chunk)
    {
        // Writes an nvarchar(max) value: a maximum length of 0xFFFF announces the chunked form,
        // then come the total in bytes, the chunks with their own lengths, and a chunk of length 0
        // as the end. The chunk size is in bytes, may be odd, and must not be 0, or the loop would
        // not advance. Empty text writes no chunk, just the end mark.
        std::vector<uint8_t> bytes = Utf16Bytes(text);
        Raw({0xE7, 0xFF, 0xFF}).Bytes({std::begin(kCollationGbk), std::end(kCollationGbk)});
        out_.U64(bytes.size());
        for (size_t at = 0; at < bytes.size(); at += chunk) {
            // The last chunk takes what is left, so the chunk lengths add up to the announced
            // total.
            size_t n = std::min(chunk, bytes.size() - at);
            out_.U32(static_cast<uint32_t>(n));
            out_.Append(std::span(bytes).subspan(at, n));
        }
        out_.U32(0);
        return *this;
    }
    std::vector<uint8_t> Take() { return out_.Take(); }

private:
    ByteWriter out_;
};

TEST(RpcRequest, DecodesEveryParameterForm)
{
    const std::vector<uint8_t> gbkName = {0xD4, 0xB1, 0xB9, 0xA4};
    // The statement is 30 characters or 60 bytes; chunks of 7 make eight full ones and one of 4.
    // The first ends inside the fourth character, so the decoder has to join characters across
    // chunk edges. The parameters behind it cover a varchar in the collation's code page, types
    // with and without a length byte, and both ways to say NULL: length 0 for INTN and 0xFFFF for
    // NCHAR.
    std::vector<uint8_t> body = RpcBuilder(true)
                                    .ById(10)
                                    .Name(u"").PlpNVarChar(u"select 员工 from t where a = @P1", 7)
                                    .Name(u"@P1").Raw({0xA7, 0x20, 0x00}).Bytes({std::begin(kCollationGbk), std::end(kCollationGbk)})
                                    .Raw({0x04, 0x00}).Bytes(gbkName)
                                    .Name(u"@P2").Raw({0x26, 0x04, 0x00})              // INTN NULL
                                    .Name(u"@P3").Raw({0x38, 0xFE, 0xFF, 0xFF, 0xFF})  // INT4 -2
                                    .Name(u"@P4").Raw({0x26, 0x01, 0x01, 0xFF})        // tinyint 255
                                    .Name(u"@P5").Raw({0xEF, 0x04, 0x00}).Bytes({std::begin(kCollationGbk), std::end(kCollationGbk)})
                                    .Raw({0xFF, 0xFF})                                 // NCHAR NULL
                                    .Name(u"@P6", 0x01).Raw({0x6D, 0x08, 0x08, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})  // 1.5, output
                                    .Take();
    std::vector<RpcCall> calls = ParseRpcRequest(body, TdsVersion{0x74000004});
    ASSERT_EQ(calls.size(), 1u);
    const RpcCall& call = calls[0];
    EXPECT_EQ(call.procId, std::optional<uint16_t>(10));
    // The parameters are indexed below, so a wrong count has to end the test here. The unnamed
    // statement takes index 0, which is why @P1 is at 1 and @P6 at 6.
    ASSERT_EQ(call.params.size(), 7u);
    EXPECT_EQ(call.params[0].value, SqlValue{"select 员工 from t where a = @P1"});
    EXPECT_EQ(call.params[1].name, "@P1");
    EXPECT_EQ(call.params[1].value, SqlValue{"员工"});
    EXPECT_EQ(call.params[2].value, SqlValue{});
    EXPECT_EQ(call.params[3].value, SqlValue{int64_t{-2}});
    // A one-byte integer is unsigned in SQL Server, so 0xFF reads as 255, while the four-byte
    // value above it is signed and reads as -2.
    EXPECT_EQ(call.params[4].value, SqlValue{int64_t{255}});
    EXPECT_EQ(call.params[5].value, SqlValue{});
    // The eight bytes are a double with its low byte first: 0x3FF8 followed by zeros is 1.5.
    EXPECT_EQ(call.params[6].value, SqlValue{1.5});
    EXPECT_TRUE(call.params[6].output);
}

TEST(RpcRequest, SplitsBatchedCallsAndNamedProcedures)
{
    // The byte 0x80 stands where the next parameter's name length would be and starts a new call
    // in this protocol version. The body has no ALL_HEADERS block, since requests before 7.2 do
    // not carry one.
    std::vector<uint8_t> body = RpcBuilder(false)
                                    .ByName(u"sp_unprepare").Name(u"").Raw({0x38, 1, 0, 0, 0})
                                    .Raw({0x80})
                                    .ById(12).Name(u"").Raw({0x38, 2, 0, 0, 0})
                                    .Take();
    std::vector<RpcCall> calls = ParseRpcRequest(body, TdsVersion{0x71000001});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].procName, "sp_unprepare");
    // The checked at() turns a missing parameter into an exception, and so into a failed test,
    // where an index would read past the end.
    EXPECT_EQ(calls[0].params.at(0).value, SqlValue{int64_t{1}});
    EXPECT_EQ(calls[1].procId, std::optional<uint16_t>(12));
    EXPECT_EQ(calls[1].params.at(0).value, SqlValue{int64_t{2}});
}

TEST(RpcRequest, RejectsCutShortAndUnknownTypes)
{
    // The type 0xE7 is followed by a maximum length of 16 and then by one byte of the five-byte
    // collation, so the input ends in the middle of the type description. The second body has its
    // bytes in place but names a type the parser has to refuse.
    std::vector<uint8_t> cut = RpcBuilder(false).ById(10).Name(u"").Raw({0xE7, 0x10, 0x00, 0x04}).Take();
    std::vector<uint8_t> unknownType = RpcBuilder(false).ById(10).Name(u"").Raw({0x22, 0, 0, 0, 0}).Take();
    for (const auto& body : {cut, unknownType})
        EXPECT_THROW(ParseRpcRequest(body, TdsVersion{0x71000001}), ProtocolError);
}

TEST(SqlBatch, SkipsAllHeadersFrom72On)
{
    // The version decides, not the bytes: the 7.1 batch is read from its first byte, and the 7.2
    // batch from behind the 22 bytes of headers.
    std::vector<uint8_t> text = Utf16Bytes(u"select 1");
    std::vector<uint8_t> withHeaders = RpcBuilder(true).Bytes(text).Take();
    EXPECT_EQ(ParseSqlBatch(text, TdsVersion{0x71000001}), "select 1");
    EXPECT_EQ(ParseSqlBatch(withHeaders, TdsVersion{0x72090002}), "select 1");
}

// ---------------------------------------------------------------- packets

// A connected socket pair: the server's end as a Channel, the client's end raw.
class SocketPair {
public:
    SocketPair()
    {
        int fds[2];
        // A constructor cannot use the ASSERT macros, which return from the function they stand
        // in, so a failure is thrown and gtest reports it.
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0 || pipe(stop_) != 0) throw std::runtime_error("socketpair");
        client_ = fds[1];
        // The Channel watches the read end of the pipe as its stop signal; the write end stays
        // here for ServerStops. fds[0] is left to the Channel, and the destructor closes just the
        // client's end and the pipe.
        server = std::make_unique<Channel>(fds[0], stop_[0]);
    }
    ~SocketPair()
    {
        // The Channel goes first, while the pipe it watches is still open. The check for negative
        // numbers skips a client end that ClientCloses has closed already, whose number may belong
        // to another file by now.
        server.reset();
        for (int fd : {client_, stop_[0], stop_[1]})
            if (fd >= 0) close(fd);
    }

    void ClientSends(const std::vector<uint8_t>& bytes)
    {
        // Everything runs in one thread and nobody reads meanwhile, so the bytes have to fit into
        // the socket's buffer or this write would block. A failed ASSERT leaves this method alone;
        // the calling test goes on.
        ASSERT_EQ(write(client_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    std::vector<uint8_t> ClientReceives(size_t count)
    {
        // One read may return less than asked for, so the loop goes on until the count is reached,
        // the stream ends or an error occurs. The result is then cut to what arrived, and callers
        // check its size. While the server's end is open, asking for more than was sent blocks.
        std::vector<uint8_t> bytes(count);
        size_t got = 0;
        for (ssize_t n; got < count && (n = read(client_, bytes.data() + got, count - got)) > 0;)
            got += static_cast<size_t>(n);
        bytes.resize(got);
        return bytes;
    }
    void ClientCloses()
    {
        close(client_);
        client_ = -1;
    }
    // A single byte makes the pipe's read end readable, which is what a Channel waiting on it
    // takes as the stop signal.
    void ServerStops() { ASSERT_EQ(write(stop_[1], "x", 1), 1); }

    std::unique_ptr<Channel> server;

private:
    int client_ = -1;
    int stop_[2] = {-1, -1};
};

std::vector<uint8_t> Packet(uint8_t type, uint8_t status, std::vector<uint8_t> payload)
{
    ByteWriter out;
    out.U8(type);
    out.U8(status);
    // The length includes the eight header bytes and has its high byte first: two bytes of payload
    // give 10. It has 16 bits, so a payload above 65527 bytes would wrap. The four zero bytes
    // after it fill the rest of the header.
    out.U16BE(static_cast<uint16_t>(payload.size() + 8));
    out.U32(0);
    out.Append(payload);
    return out.Take();
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A stored exact value goes out whole: a decimal(38,10) as its sign and
// sixteen bytes of magnitude, least significant first, money as eight bytes,
// high half first. A value its declared type cannot hold goes out as text.
TEST(ExactTokens, CarryEveryDigitOfTheStoredValue)
{
    // The first value has nine decimals for a scale of 10, so it needs a zero added before its
    // digits form the magnitude. The second is the largest money value: times 10000 it is
    // 9223372036854775807, the largest signed 64-bit number.
    const ResultRow row{std::string("-1234567890123456789012345678.123456789"), std::string("922337203685477.5807")};
    // The declared type is read from text, where the word "text" and a collation may follow the
    // type's name. The rows are passed along because the stored values decide whether the exact
    // type can be used at all.
    std::optional<ResultColumn> wide = ExactColumn("decimal text(38,10) collate scribant_exact", {row}, 0);
    std::optional<ResultColumn> money = ExactColumn("money text", {row}, 1);
    ASSERT_TRUE(wide && money);
    EXPECT_EQ(wide->type, ColumnType::Decimal);
    EXPECT_EQ(std::make_pair(wide->precision, wide->scale), std::make_pair(38, 10));
    EXPECT_EQ(money->type, ColumnType::Money);
    TokenWriter writer{TdsVersion{}};
    writer.Row({*wide, *money}, row);

    unsigned __int128 magnitude = 0;
    // C++ has no literal for a number of 38 digits, so it is built digit by digit: the 28 digits
    // before the point, the nine after it and the added zero.
    for (char digit : std::string("12345678901234567890123456781234567890")) magnitude = magnitude * 10 + (digit - '0');
    // 0xD1 opens a row. The length 17 is one sign byte plus sixteen bytes of magnitude, and sign 0
    // means negative.
    std::vector<uint8_t> expected{0xD1, 17, 0};
    for (int i = 0; i < 16; ++i) expected.push_back(static_cast<uint8_t>(magnitude >> (8 * i)));
    // After the length 8 comes the high half 0x7FFFFFFF, then the low half 0xFFFFFFFF, each with
    // its low byte first. That is why 0x7F is in the middle of the eight bytes.
    for (uint8_t byte : {8, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}) expected.push_back(byte);
    EXPECT_EQ(writer.Take(), expected);

    // At scale 2 the value is 1234.50, six digits where five are allowed. The money value below is
    // one ten-thousandth above the largest, and "n/a" is no number. Each gives an empty result.
    EXPECT_FALSE(ExactColumn("decimal text(5,2)", {{std::string("1234.5")}}, 0));
    EXPECT_FALSE(ExactColumn("money text", {{std::string("922337203685477.5808")}}, 0));
    EXPECT_FALSE(ExactColumn("decimal text(5,2)", {{std::string("n/a")}}, 0));
}

TEST(PacketFraming, JoinsPacketsUpToEndOfMessage)
{
    SocketPair pair;
    // Status 0x00 says that more packets follow and 0x01 ends the message. Both are sent before
    // the read starts, so the reader has to find the border between them from the first header's
    // length.
    pair.ClientSends(Concat(Packet(0x01, 0x00, {'a', 'b'}), Packet(0x01, 0x01, {'c'})));
    std::optional<Message> message = ReadMessage(*pair.server);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->type, 0x01);
    EXPECT_EQ(message->payload, (std::vector<uint8_t>{'a', 'b', 'c'}));
}

TEST(PacketFraming, RejectsImpossibleHeaders)
{
    const std::vector<uint8_t> cases[] = {
        {0x01, 0x01, 0x00, 0x04, 0, 0, 0, 0},                            // length shorter than the header
        Concat(Packet(0x01, 0x00, {'a'}), Packet(0x03, 0x01, {'b'})),  // type changes mid-message
    };
    for (const auto& bytes : cases) {
        // Each case has its own connection, so bytes left unread after a refusal cannot reach the
        // next one.
        SocketPair pair;
        pair.ClientSends(bytes);
        EXPECT_THROW(ReadMessage(*pair.server), ProtocolError);
    }
}

TEST(PacketFraming, GivesUpWhenThePeerClosesOrTheServerStops)
{
    SocketPair closed;
    // The stream ends inside a header. That counts as a lost client and gives an empty result, not
    // a ProtocolError.
    closed.ClientSends({0x01, 0x01, 0x00});  // half a header
    closed.ClientCloses();
    EXPECT_FALSE(ReadMessage(*closed.server));

    SocketPair stopped;
    // Nothing was sent and the client is still connected, so the stop signal is the one thing that
    // can end this wait.
    stopped.ServerStops();
    EXPECT_FALSE(ReadMessage(*stopped.server));
}

TEST(PacketFraming, SplitsRepliesIntoPacketsOfTheAgreedSize)
{
    SocketPair pair;
    std::vector<uint8_t> payload(1300);
    // Seven is odd, so the pattern repeats after 256 bytes. With 504 bytes of payload in a full
    // packet, neighbouring packets start at different points of it, and swapped or repeated pieces
    // show up.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 7);
    ResponseStream stream(*pair.server, 512);
    stream.Write(payload);
    // The 1300 bytes leave as 504, 504 and 292. The last part is held back until Finish sends it
    // with the end bit; without this call the loop below would wait for a packet that does not
    // come.
    stream.Finish();

    std::vector<uint8_t> joined;
    // Reads header by header as a client would and stops at the end bit. The length counts the
    // header, so the body is 8 bytes less: 300 - 8 = 292 for the last packet.
    for (bool last = false; !last;) {
        std::vector<uint8_t> header = pair.ClientReceives(8);
        ASSERT_EQ(header.size(), 8u);
        EXPECT_EQ(header[0], 0x04);
        size_t length = static_cast<size_t>(header[2] << 8 | header[3]);
        last = header[1] & 0x01;
        if (last) {
            EXPECT_LE(length, 512u);
        } else {
            EXPECT_EQ(length, 512u) << "only the last packet may be short";
        }
        std::vector<uint8_t> body = pair.ClientReceives(length - 8);
        joined.insert(joined.end(), body.begin(), body.end());
    }
    EXPECT_EQ(joined, payload);
}

// ---------------------------------------------------------------- T-SQL

TEST(SqlTranslator, RewritesOnlyWhatSqliteSpellsDifferently)
{
    struct Case {
        const char* tsql;
        const char* sqlite;
    };
    // Results are compared character by character, so spacing counts: cutting out "top 5" leaves
    // both spaces around it. LIMIT goes to the end, before a closing semicolon, and TOP in a
    // subquery stays. A plus becomes || next to a text literal but not in a + 1. A name containing
    // ] moves to double quotes, while simple brackets stay. Casts to money and datetime become
    // function calls, with style 103 as the last argument, and a cast to int stays.
    const Case cases[] = {
        {"select [name] from sysobjects where type = 'U'", "select [name] from sysobjects where type = 'U'"},
        {"select * from t where a = N'x' and b = n'y'", "select * from t where a = 'x' and b = 'y'"},
        {"select 'N''a''' , IN'b'", "select 'N''a''' , IN'b'"},  // N inside a literal, or ending a word
        {"select top 5 name from t order by name", "select  name from t order by name LIMIT 5"},
        {"SELECT DISTINCT TOP (2) a FROM t;", "SELECT DISTINCT  a FROM t LIMIT 2;"},
        {"select a from t where b in (select top 1 c from u)", "select a from t where b in (select top 1 c from u)"},
        {"select * from dbo.sysobjects join [dbo].syscolumns c on 1=1", "select * from sysobjects join syscolumns c on 1=1"},
        {"select * from master.dbo.sysobjects, master..systypes", "select * from sysobjects, systypes"},
        {"select @@spid, '@@spid' -- @@spid", "select 51, '@@spid' -- @@spid"},
        {"select c.name from syscolumns c where c.id = @P1", "select c.name from syscolumns c where c.id = @P1"},
        {"select quotename(s) + N'.' +quotename(t), 'a'+'b', a + 1, '1' -- +",
         "select quotename(s) || '.' ||quotename(t), 'a'||'b', a + 1, '1' -- +"},
        {"select t.name from sys.tables t join master.SYS.Schemas s on s.schema_id = t.schema_id",
         "select t.name from \"sys.tables\" t join \"SYS.Schemas\" s on s.schema_id = t.schema_id"},
        {"select @@version, @@MicrosoftVersion", "select scribant_version(), scribant_microsoftversion()"},
        {"delete [Order]]Items] where [a]] b] = [c]", "delete FROM \"Order]Items\" where \"a] b\" = [c]"},
        {"select cast(N'1,5' as money), CONVERT(datetime, x, 103), cast(y as int)",
         "select scribant_convert('1,5' , 60, 19, 4, 0, 'nvarchar'), scribant_convert_value( x, 61, 23, 3, 103), "
         "cast(y as int)"},
    };
    for (const Case& c : cases) EXPECT_EQ(TranslateToSqlite(c.tsql), c.sqlite) << c.tsql;
}

TEST(SqlTranslator, ClassifiesStatementsByTheirLeadingKeywords)
{
    struct Case {
        const char* tsql;
        StatementKind kind;
    };
    // Comments and blanks before the first word are skipped, and words count as a whole:
    // begin_date is not BEGIN, and "settings" does not make a SET. An IF that guards a ROLLBACK is
    // a transaction statement, though its first word is another.
    const Case cases[] = {
        {"  SET TEXTSIZE 2147483647", StatementKind::Set},
        {"/* c */ set nocount on", StatementKind::Set},
        {"USE [员工库]", StatementKind::Use},
        {"BEGIN TRANSACTION", StatementKind::Transaction},
        {"IF @@TRANCOUNT > 0 ROLLBACK", StatementKind::Transaction},
        {"commit", StatementKind::Transaction},
        {"select settings from t", StatementKind::Query},
        {"begin_date", StatementKind::Query},
        {" -- nothing\n", StatementKind::Empty},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyStatement(c.tsql), c.kind) << c.tsql;
    // The name comes back without its brackets, as the second form gives it anyway.
    EXPECT_EQ(UseTarget("USE [员工库]"), "员工库");
    EXPECT_EQ(UseTarget("use master"), "master");
}

TEST(SqlTranslator, SplitsBatchesAtSemicolonsOutsideLiterals)
{
    // The semicolons inside the literal and the comment do not split. The last piece holds nothing
    // but a comment and is dropped, while the blanks around the second statement are kept.
    EXPECT_EQ(SplitStatements("set nocount on; select 'a;b' ;\n-- c; d\n;"),
              (std::vector<std::string>{"set nocount on", " select 'a;b' "}));
    // The comma in decimal(10,2) stands inside parentheses and does not start a new parameter.
    // Names keep their @ and their spelling.
    EXPECT_EQ(DeclaredParameterNames("@P1 NVARCHAR(128),@P2 decimal(10,2), @p3 int"),
              (std::vector<std::string>{"@P1", "@P2", "@p3"}));
}

TEST(UnionTyping, LeavesOpenWhatTheBranchesDoNotAllCastToOneType)
{
    struct Case {
        const char* sql;
        std::vector<bool> open;
    };
    // The result has one flag for each column of the first branch, or none without a union at the
    // top level. False needs a cast as the whole expression in every branch, with the same type
    // and length: nvarchar(128) against nvarchar(50) is open, and so is a cast with + 1 behind it.
    // Case and blanks in the type do not matter. Commas and unions inside parentheses do not
    // count, nor does a leading WITH part.
    const Case cases[] = {
        {"select a, b from t", {}},
        {"select cast(a as nvarchar(128)), b from t union all select cast(c as nvarchar(128)), d from u",
         {false, true}},
        {"select cast(a as nvarchar(128)) x from t union select cast(b as NVARCHAR( 128 )) as y from u order by 1",
         {false}},
        {"select cast(a as nvarchar(128)) from t union select cast(b as nvarchar(50)) from u", {true}},
        {"select cast(a as int) + 1 from t union select cast(2 as int)", {true}},
        {"select cast(a as varchar(9)) from t union all select cast(b as varchar(9)) union all select c", {true}},
        {"select distinct cast(cast(a as int) as varchar(9)), f(b, c) from t union select cast(x as varchar(9)), 1",
         {false, true}},
        {"select (select a from t union select b from u), 'x' from v", {}},
        {"with w as (select 1 as a) select cast(a as int) from w union select cast(2 as int)", {false}},
    };
    for (const Case& c : cases) EXPECT_EQ(OpenUnionColumns(c.sql), c.open) << c.sql;
}

}  // namespace
}  // namespace scribant::tds
