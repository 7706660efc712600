#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace karvela::testing {

// The kinds of names a user's folder can hold besides regular files. Tests make real ones in a
// scratch folder: a link to such a thing is what a careless or hostile setup leaves behind.
enum class NodeKind { CharacterDevice, Fifo, Socket, Folder };

inline const char* NodeKindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::CharacterDevice:
            return "character device";
        case NodeKind::Fifo:
            return "FIFO";
        case NodeKind::Socket:
            return "socket";
        case NodeKind::Folder:
            break;
    }
    return "folder";
}

// Makes `path` of the given kind. The device is a copy of the null device (1, 3), harmless
// should anything write to it; making one needs root. False when the system refuses.
inline bool MakeNode(const std::filesystem::path& path, NodeKind kind) {
    switch (kind) {
        case NodeKind::CharacterDevice:
            return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        case NodeKind::Fifo:
            return ::mkfifo(path.c_str(), 0666) == 0;
        case NodeKind::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (path.native().size() >= sizeof address.sun_path) {
                return false;
            }
            std::strcpy(address.sun_path, path.c_str());
            const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool bound =
                descriptor >= 0 &&
                ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            if (descriptor >= 0) {
                ::close(descriptor);  // the socket file stays
            }
            return bound;
        }
        case NodeKind::Folder:
            break;
    }
    return std::filesystem::create_directory(path);
}

// Whether `path` (not following links) is still of the given kind.
inline bool IsNode(const std::filesystem::path& path, NodeKind kind) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return false;
    }
    switch (kind) {
        case NodeKind::CharacterDevice:
            return S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3);
        case NodeKind::Fifo:
            return S_ISFIFO(info.st_mode);
        case NodeKind::Socket:
            return S_ISSOCK(info.st_mode);
        case NodeKind::Folder:
            break;
    }
    return S_ISDIR(info.st_mode);
}

// A real, small file system mounted on a fresh folder, so a write can meet a truly full disk.
// Needs root (or the right to mount); `mounted()` tells whether it worked.
class SmallFileSystem {
public:
    SmallFileSystem(const std::filesystem::path& folder, std::size_t kilobytes) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
        mounted_ =
            ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }

    // Fills the file system with one file until nothing more fits.
    void Fill(const std::filesystem::path& filler) const {
        const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (descriptor < 0) {
            return;
        }
        const std::string block(4096, 'f');
        while (::write(descriptor, block.data(), block.size()) > 0) {
        }
        while (::write(descriptor, block.data(), 1) > 0) {
        }
        ::close(descriptor);
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace karvela::testing
