<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Internal error: the command was stopped</source>
        <translation>内部错误：命令已停止</translation>
    </message>
    <message>
        <source>No conversion from %1 to %2</source>
        <translation>无法从 %1 转换为 %2</translation>
    </message>
    <message>
        <source>Invalid UTF-8 text</source>
        <translation>无效的 UTF-8 文本</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: the value of %2 holds a line break</source>
        <translation>无法写入 %1：%2 的值含有换行</translation>
    </message>
    <message>
        <source>Cannot create directory %1</source>
        <translation>无法创建目录 %1</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not a valid Delphi identifier</source>
        <translation>%1“%2”不是有效的 Delphi 标识符</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; makes the name &quot;%3&quot;, which is not a valid Delphi identifier</source>
        <translation>%1“%2”构成的名称“%3”不是有效的 Delphi 标识符</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is also the %3</source>
        <translation>%1“%2”与%3相同</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is the name of another kind of component</source>
        <translation>%1“%2”是另一类组件的名称</translation>
    </message>
    <message>
        <source>project name</source>
        <translation>项目名</translation>
    </message>
    <message>
        <source>unit name</source>
        <translation>单元名</translation>
    </message>
    <message>
        <source>form name</source>
        <translation>窗体名</translation>
    </message>
    <message>
        <source>form class</source>
        <translation>窗体类名</translation>
    </message>
    <message>
        <source>query name</source>
        <translation>查询名</translation>
    </message>
    <message>
        <source>connection name</source>
        <translation>连接名</translation>
    </message>
    <message>
        <source>edit name suffix</source>
        <translation>编辑框名后缀</translation>
    </message>
    <message>
        <source>button name suffix</source>
        <translation>按钮名后缀</translation>
    </message>
    <message>
        <source>connection name suffix</source>
        <translation>连接名后缀</translation>
    </message>
    <message>
        <source>query name suffix</source>
        <translation>查询名后缀</translation>
    </message>
    <message>
        <source>name of a unit the project uses</source>
        <translation>项目引用的单元名</translation>
    </message>
    <message>
        <source>No column source for table %1</source>
        <translation>表 %1 没有列的来源</translation>
    </message>
    <message>
        <source>Table %1 has no columns</source>
        <translation>表 %1 没有列</translation>
    </message>
    <message>
        <source>Table %1 has neither a primary key nor a unique key of NOT NULL columns: it gets show and insert methods, no update or delete</source>
        <translation>表 %1 既没有主键，也没有由非空列组成的唯一键：只生成显示和插入方法，不生成修改和删除方法</translation>
    </message>
    <message>
        <source>Code saved<byte value="xd"/>
%1</source>
        <translation>代码保存成功<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Cannot load %1, which merges and compares texts: %2</source>
        <translation>无法加载合并和比较文本所用的 %1：%2</translation>
    </message>
    <message>
        <source>Cannot find %1 in libgit2</source>
        <translation>libgit2 中没有 %1</translation>
    </message>
    <message>
        <source>Cannot compare %1</source>
        <translation>无法比较 %1</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Not connected to a database</source>
        <translation>未连接数据库</translation>
    </message>
    <message>
        <source>ODBC is not available</source>
        <translation>ODBC 不可用</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>未知的数据库错误</translation>
    </message>
    <message>
        <source>%1 (SQLSTATE %2)</source>
        <translation>%1（SQLSTATE %2）</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取%1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1 from the %2: %3</source>
        <translation>无法从%2读取%1：%3</translation>
    </message>
    <message>
        <source>the server&apos;s version</source>
        <translation>服务器的版本</translation>
    </message>
    <message>
        <source>the login&apos;s default schema</source>
        <translation>登录的默认架构</translation>
    </message>
    <message>
        <source>the table list</source>
        <translation>表的清单</translation>
    </message>
    <message>
        <source>the declared table names</source>
        <translation>声明的表名</translation>
    </message>
    <message>
        <source>the columns of table %1</source>
        <translation>表 %1 的列</translation>
    </message>
    <message>
        <source>the declared column names of table %1</source>
        <translation>表 %1 声明的列名</translation>
    </message>
    <message>
        <source>the keys of table %1</source>
        <translation>表 %1 的键</translation>
    </message>
    <message>
        <source>the columns of every table</source>
        <translation>所有表的列</translation>
    </message>
    <message>
        <source>the declared column names of every table</source>
        <translation>所有表声明的列名</translation>
    </message>
    <message>
        <source>the keys of every table</source>
        <translation>所有表的键</translation>
    </message>
    <message>
        <source>SQL Server 2000 system tables</source>
        <translation>SQL Server 2000 系统表</translation>
    </message>
    <message>
        <source>catalogue views</source>
        <translation>目录视图</translation>
    </message>
    <message>
        <source>The server gave no object id for the table, but &quot;%1&quot;</source>
        <translation>服务器没有给出表的对象编号，而是“%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>unterminated quoted value in the link</source>
        <translation>连接中有未结束的带引号的值</translation>
    </message>
    <message>
        <source>the link file is neither UTF-16 nor UTF-8 text</source>
        <translation>连接文件既不是 UTF-16 也不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>a property of the link has no &quot;=&quot;</source>
        <translation>连接的一个属性没有“=”</translation>
    </message>
    <message>
        <source>a property of the link has no name</source>
        <translation>连接的一个属性没有名称</translation>
    </message>
    <message>
        <source>text after the quoted value of %1</source>
        <translation>%1 带引号的值后面还有文字</translation>
    </message>
    <message>
        <source>the link file does not start with [oledb]</source>
        <translation>连接文件不以 [oledb] 开头</translation>
    </message>
    <message>
        <source>the link file holds no init string</source>
        <translation>连接文件中没有初始化字符串</translation>
    </message>
    <message>
        <source>the link file is empty</source>
        <translation>连接文件是空的</translation>
    </message>
    <message>
        <source>the link&apos;s provider %1 is not a SQL Server provider</source>
        <translation>连接的提供程序 %1 不是 SQL Server 的提供程序</translation>
    </message>
    <message>
        <source>the link names no Data Source</source>
        <translation>连接没有指定 Data Source</translation>
    </message>
    <message>
        <source>integrated Windows security is not available here; the link needs a user and password</source>
        <translation>此处不能使用 Windows 集成安全性；连接需要用户名和密码</translation>
    </message>
</context>
</TS>
