-- The tables of the level tools' database, as the level database client uses them.
CREATE TABLE IF NOT EXISTS levels (
    id INT AUTO_INCREMENT PRIMARY KEY,
    firebase_old_id VARCHAR(255),
    hash CHAR(64) NOT NULL,
    level_name VARCHAR(255),
    total_tiles INT NOT NULL,
    layers_count INT NOT NULL,
    layers LONGBLOB,
    width INT NOT NULL,
    height INT NOT NULL,
    date_created DATETIME,
    date_modified DATETIME,
    created_by VARCHAR(255),
    modified_by VARCHAR(255),
    level_boundaries BLOB,
    thumbnail LONGBLOB,
    INDEX (hash)
);
CREATE TABLE IF NOT EXISTS tags (
    id INT AUTO_INCREMENT PRIMARY KEY,
    tag_name VARCHAR(255)
);
CREATE TABLE IF NOT EXISTS tiles (
    id INT AUTO_INCREMENT PRIMARY KEY,
    tile_name VARCHAR(255),
    tile_filename VARCHAR(255)
);
