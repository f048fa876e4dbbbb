// The employee file's photograph: Add Picture and the display of the stored one.

#include "clsEmployeeFile.h"

#include "platform/ui/OpenFileDialog.h"
#include "platform/ui/ShowMessage.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString PictureTitle = QStringLiteral("Velmor Program");
const QString JpegFilter = QStringLiteral("JPEG Files (*.jpg *.jpeg)");

void refuse(const QString& why)
{
    ShowMessage(QStringLiteral("ERROR: ") + why, MessageFlags::OKOnly, PictureTitle);
}

} // namespace

bool clsEmployeeFile::AddPicture()
{
    // Choosing a picture is a change to save, whatever the mode.
    SaveAllEnabled = true;
    const QString path = ChooseFileToOpen(QStringLiteral("Add Picture"), JpegFilter);
    if (path.isEmpty())
        return false;
    const QString name = QFileInfo(path).fileName();
    const QString tooLarge = QStringLiteral("%1 is larger than 5 MB. Please choose a smaller picture.").arg(name);
    // The size is checked before anything is read: a huge file is never loaded.
    if (QFileInfo(path).size() > PhotoMaxBytes) {
        refuse(tooLarge);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("%1 cannot be read: %2").arg(name, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.read(PhotoMaxBytes + 1);
    if (bytes.size() > PhotoMaxBytes) {   // it grew since it was measured
        refuse(tooLarge);
        return false;
    }
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) {
        refuse(QStringLiteral("%1 is not a picture.").arg(name));
        return false;
    }
    // The file's bytes are stored as they are; the picture is only what the window shows.
    PendingPhoto = bytes;
    setPhotoBytes(bytes);
    picture_ = picture;
    pictureVersion_ = PhotoVersion;
    return true;
}

void clsEmployeeFile::setPhotoBytes(const QByteArray& bytes)
{
    PhotoBytes = bytes;
    ++PhotoVersion;
}

void clsEmployeeFile::loadPhoto(const QString& empnum)
{
    // Every display starts from what is stored: an employee without a photograph never
    // shows the previous employee's, and a picture picked for another employee is dropped.
    PendingPhoto.clear();
    setPhotoBytes(record_.GetPhotoBytes(empnum, QStringLiteral("1")));
}

const QImage& clsEmployeeFile::Picture()
{
    if (pictureVersion_ == PhotoVersion)
        return picture_;
    pictureVersion_ = PhotoVersion;
    picture_ = PhotoBytes.isEmpty() ? QImage() : QImage::fromData(PhotoBytes);
    if (picture_.isNull() && !PhotoBytes.isEmpty())
        ShowMessage(QStringLiteral("The stored photograph of %1 is not a picture.").arg(DisplayedEmpnum),
                    MessageFlags::Critical, EmployeeFileText::Title);
    return picture_;
}
